#pragma once

#include <optional>

#include "drive/bot/Sight.h"

namespace drive {

/// A touch on the stage, in world units.
struct Move {
    enum class Kind { Leap, Strike, Swipe };

    Kind kind = Kind::Leap;
    /// Where to tap; for a swipe, its direction.
    Vec2 point;
    /// The slot of the enemy that a strike is for.
    int target = -1;
};

/// What a fair player would do about what he saw a moment ago. `last` is the touch that he has made since.
/// `impatient` when he has seen enemies for a while and found none that he could strike safely.
std::optional<Move> ChooseMove(const Sight& sight, const std::optional<Move>& last, bool impatient);

/// His finger, on its way to an enemy, follows him: where he will be `seconds` after a later glance, when it lands.
/// A leap or a swipe goes where it was meant to.
Move FollowTheTarget(const Sight& sight, Move move, float seconds);

}  // namespace drive
