#pragma once

#include <optional>

#include "game/Game.h"

/// What the floor shows of the things that hit it.
namespace game::Impacts {

/// The dust, the thud and the small shake of feet coming down at x.
void Landing(float x);

/// The crack and the debris of a hard hit at x.
void CrackGround(float x);

/// The crack, the dust and the debris of a hard hit at x.
void MarkGround(float x, float dustHeight = 0.2f);

/// The same with a boom and a heavy shake.
void SmashGround(float x, float dustHeight = 0.2f);

/// Where a beam from `from` along the unit `direction` meets the floor, if it does. It smashes the floor there when
/// that is in the view or a little beyond it, so that a beam which leaves the view still strikes something.
std::optional<Vec2> BeamStrikesTheFloor(Vec2 from, Vec2 direction);

/// The crack, the dust, the scrape, the thud and the shake of something heavy bouncing hard off the floor at x,
/// with its sounds pitched between these.
void HardBounce(float x, float lowestPitch, float highestPitch);

}  // namespace game::Impacts
