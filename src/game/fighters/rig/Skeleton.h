#pragma once

#include "game/fighters/rig/Pose.h"

namespace game {

/// The six points that a clip moves and that fall as the ragdoll.
enum RigPoint { kCentre, kHead, kNearHand, kFarHand, kNearFoot, kFarFoot, kRigPointCount };
using RigPoints = std::array<Vec2, kRigPointCount>;

/// Where a fighter's joints are, in the units of a pose.
struct Skeleton {
    static constexpr float kArmBone = 20;
    static constexpr float kLegBone = 28;

    /// A limb of two bones.
    struct Chain {
        Vec2 root;
        Vec2 joint;
        Vec2 end;
    };

    static Skeleton Of(const Pose& pose);
    static Skeleton OfRagdoll(const RigPoints& points);

    Chain Arm(Limb limb) const;
    Chain Leg(Limb limb) const;
    /// 0 for a foot on the floor, 1 for one that is clear of it.
    float Lift(const Chain& leg) const;
    /// Where the toes point: along the floor when the foot is on it, and stretched when it is not.
    Vec2 ToeDirection(const Chain& leg) const;

    RigPoints points;
    Vec2 hip;
    Vec2 shoulder;
    /// From the hip to the shoulder, of length 1.
    Vec2 spine;
    float headAngle = 0;
    float weaponAngle = 0;
    std::array<float, 2> elbowBend{1, 1};
    bool limp = false;
};

}  // namespace game
