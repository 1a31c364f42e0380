#pragma once

#include <ostream>

#include "drive/Session.h"

namespace drive {

/// Plays for `seconds` of the game's clock as a player who is now careful and now careless: a campaign by the bot
/// in turns with the monkey. Prints a line that begins with FAULT for each thing that a player must never meet: an
/// error logged, a time scale left wrong, a screen that nothing leads on from, an enemy that did not come for want
/// of a free copy before the last stages. Tells whether there was none.
bool RunSoak(Session& session, double seconds, std::ostream& out);

}  // namespace drive
