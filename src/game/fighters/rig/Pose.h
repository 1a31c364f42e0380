#pragma once

#include <array>

#include "game/Game.h"

namespace game {

/// The two of a pair of limbs: the near one, which holds the weapon, and the far one.
enum Limb { kNear, kFar };

/// How a fighter stands at one moment. Poses face right, in the units of a drawing (24 to a world unit), with the
/// floor at y 0. Hands are given as a turn and a reach from the shoulder, so that between two poses they swing in arcs.
struct Pose {
    struct Arm {
        float angle = -90;
        float reach = 36;
        /// 1 bends the elbow the natural way, -1 the other.
        float bend = 1;
    };

    Vec2 hip{0, 52};
    /// Of the torso, forward from upright.
    float lean = 0;
    /// Of the head, forward from the torso.
    float nod = 0;
    std::array<Arm, 2> arms;
    std::array<Vec2, 2> soles;
    float weaponAngle = 0;
    /// Turns the whole figure about its centre; a forward somersault goes to -360.
    float spin = 0;
};

/// Angles travel just as they are written, the long way round too.
Pose Mix(const Pose& from, const Pose& to, float t);

/// The same pose, with whole turns added or taken so that each angle lies nearest to that of `other`.
Pose Unwound(Pose pose, const Pose& other);

}  // namespace game
