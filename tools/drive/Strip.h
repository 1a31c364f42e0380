#pragma once

#include <functional>

#include "drive/Session.h"

namespace drive {

/// The part of the screen that a frame shows. It is asked anew for each frame, so it may follow something.
using Crop = std::function<SDL_Rect()>;

/// Plays on while taking `count` frames, `seconds` apart, and lays them out in rows to be read like a page.
Picture TakeStrip(Session& session, int count, double seconds, const Crop& crop);

}  // namespace drive
