/*
 * Blends two poses field by field. Mix takes angles literally, so a caller that wants the short
 * way round has to pass its starting pose through Unwound first.
 */
#include "game/fighters/rig/Pose.h"

namespace game {

Pose Mix(const Pose& from, const Pose& to, float t) {
    Pose pose{.hip = Lerp(from.hip, to.hip, t),
              .lean = Lerp(from.lean, to.lean, t),
              .nod = Lerp(from.nod, to.nod, t),
              .weaponAngle = Lerp(from.weaponAngle, to.weaponAngle, t),
              .spin = Lerp(from.spin, to.spin, t)};
    for (const Limb limb : {kNear, kFar}) {
        const Pose::Arm& a = from.arms[limb];
        const Pose::Arm& b = to.arms[limb];
        pose.arms[limb] = {Lerp(a.angle, b.angle, t), Lerp(a.reach, b.reach, t), Lerp(a.bend, b.bend, t)};
        pose.soles[limb] = Lerp(from.soles[limb], to.soles[limb], t);
    }
    return pose;
}

Pose Unwound(Pose pose, const Pose& other) {
    // An angle of 350 beside one of 10 becomes -10, so the blend crosses 20 degrees instead of
    // 340. Lean and nod aren't unwound and keep their values.
    const auto unwind = [](float& angle, float near) { angle = near + DeltaAngle(near, angle); };
    unwind(pose.arms[kNear].angle, other.arms[kNear].angle);
    unwind(pose.arms[kFar].angle, other.arms[kFar].angle);
    unwind(pose.weaponAngle, other.weaponAngle);
    unwind(pose.spin, other.spin);
    return pose;
}

}  // namespace game
