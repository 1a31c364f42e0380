#pragma once

#include "drive/Session.h"

namespace drive {

/// Taps, drags and presses back at random, everywhere, but never quits. The session's seed decides what it does.
void RunMonkey(Session& session, double seconds);

}  // namespace drive
