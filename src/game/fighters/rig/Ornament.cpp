/*
 * Places a picture on the bone it is mounted on, then turns it about its pivot by a sway and a
 * spin that both follow the clock.
 */
#include "game/fighters/rig/Ornament.h"

namespace game {
namespace {

constexpr double kSwayRadiansPerSecond = 4;

}  // namespace

Affine Ornament::Bone(const Skeleton& skeleton) const {
    if (mount == Mount::Head) return Affine::From(skeleton.points[kHead], skeleton.headAngle);
    // Angles count from the x axis, so an upright spine, at 90 degrees, leaves the picture
    // unturned.
    if (mount == Mount::Shoulder) return Affine::From(skeleton.shoulder, skeleton.spine.Angle() - 90);
    const Skeleton::Chain arm = skeleton.Arm(mount == Mount::NearHand ? kNear : kFar);
    return Affine::From(arm.end, (arm.end - arm.joint).Angle());
}

void Ornament::Draw(Painter& painter) const {
    const Skeleton skeleton = at->CurrentSkeleton();
    // Time zero makes both the sway and the spin vanish, so the ornament of a fallen fighter only
    // follows his bones.
    const double seconds = skeleton.limp ? 0 : Time::Now();
    const double turn = sway * std::sin(seconds * kSwayRadiansPerSecond) + std::fmod(spin * seconds, 360);
    painter.Draw(*sprite, at->PoseToWorld() * Bone(skeleton) * Affine::From({}, static_cast<float>(turn)),
                 ShownColor());
}

}  // namespace game
