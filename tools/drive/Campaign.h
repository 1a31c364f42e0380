#pragma once

#include <ostream>

#include "drive/Session.h"

namespace drive {

/// Plays on from the title for `hours` of the game's clock, the menus and the stage alike by touches alone, and
/// prints when each milestone was reached: each area opened, each piece of equipment won, each boss beaten. It ends
/// with a summary of the games.
void RunCampaign(Session& session, double hours, std::ostream& out);

/// In a game that has begun, plays with the bot until the score reaches `score`, then touches nothing, and prints
/// how long the hero lives on.
void RunIdleTrial(Session& session, int score, std::ostream& out);

}  // namespace drive
