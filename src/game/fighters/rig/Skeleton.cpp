#include "game/fighters/rig/Skeleton.h"

namespace game {
namespace {

// Measured along the spine from the hip.
constexpr float kCentreHeight = 14;
constexpr float kShoulderHeight = 31;
constexpr float kNeckHeight = 35;
constexpr float kNeckToHead = 12.5f;
constexpr float kAnkleHeight = 2.4f;
constexpr float kLowestKnee = 7;
// The face stays more level than the neck, as it would to keep its eyes on the foe.
constexpr float kHeadTurnShare = 0.55f;

// Two-bone inverse kinematics. A positive bend puts the joint to the left of the line from the root to the end.
Skeleton::Chain Reach(Vec2 root, Vec2 target, float bone, float bend) {
    const Vec2 along = (target - root).Normalized();
    const float half = std::min(Distance(root, target) / 2, bone);
    const float aside = std::sqrt(bone * bone - half * half) * bend;
    return {root, root + along * half + along.Perpendicular() * aside, root + along * (2 * half)};
}

}  // namespace

Skeleton Skeleton::Of(const Pose& pose) {
    const Vec2 centre = pose.hip + Vec2::FromAngle(90 - pose.lean) * kCentreHeight;
    const float headLean = pose.lean + pose.nod;

    Skeleton skeleton;
    skeleton.spine = Vec2::FromAngle(90 - pose.lean + pose.spin);
    skeleton.hip = centre - skeleton.spine * kCentreHeight;
    skeleton.shoulder = skeleton.hip + skeleton.spine * kShoulderHeight;
    skeleton.headAngle = pose.spin - headLean * kHeadTurnShare;
    skeleton.weaponAngle = pose.weaponAngle + pose.spin;
    skeleton.points[kCentre] = centre;
    skeleton.points[kHead] =
        skeleton.hip + skeleton.spine * kNeckHeight + Vec2::FromAngle(90 - headLean + pose.spin) * kNeckToHead;
    for (const int limb : {kNear, kFar}) {
        const Pose::Arm& arm = pose.arms[limb];
        const Vec2 ankle = pose.soles[limb] + Vec2{0, kAnkleHeight};
        skeleton.points[kNearHand + limb] = skeleton.shoulder + Vec2::FromAngle(arm.angle + pose.spin) * arm.reach;
        skeleton.points[kNearFoot + limb] = centre + (ankle - centre).Rotated(pose.spin);
        skeleton.elbowBend[limb] = arm.bend;
    }
    return skeleton;
}

Skeleton Skeleton::OfRagdoll(const RigPoints& points) {
    Skeleton skeleton{.points = points, .limp = true};
    skeleton.spine = (points[kHead] - points[kCentre]).Normalized();
    skeleton.hip = points[kCentre] - skeleton.spine * kCentreHeight;
    skeleton.shoulder = skeleton.hip + skeleton.spine * kShoulderHeight;
    skeleton.points[kHead] = skeleton.hip + skeleton.spine * (kNeckHeight + kNeckToHead);
    skeleton.headAngle = skeleton.spine.Angle() - 90;
    return skeleton;
}

Skeleton::Chain Skeleton::Arm(Limb limb) const {
    return Reach(shoulder, points[kNearHand + int{limb}], kArmBone, -elbowBend[limb]);
}

Skeleton::Chain Skeleton::Leg(Limb limb) const {
    Chain leg = Reach(hip, points[kNearFoot + int{limb}], kLegBone, 1);
    // In a deep lunge the knee would go through the floor; it turns toward the viewer instead.
    if (!limp) leg.joint.y = std::max(leg.joint.y, kLowestKnee);
    return leg;
}

float Skeleton::Lift(const Chain& leg) const {
    constexpr float kFullLift = 10;
    return limp ? 1 : Clamp01((leg.end.y - kAnkleHeight) / kFullLift);
}

Vec2 Skeleton::ToeDirection(const Chain& leg) const {
    constexpr float kStretchedAngle = 40;
    return Vec2::FromAngle(DeltaAngle(0, (leg.end - leg.joint).Angle() + kStretchedAngle) * Lift(leg));
}

}  // namespace game
