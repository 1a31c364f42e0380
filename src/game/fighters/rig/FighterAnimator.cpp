/*
 * Turns the playing clip into a pose, blends it with the pose held when the state was entered, and
 * writes the resulting joints to the six transforms. OnEnter only records that a fade begins; the
 * next Show settles its length, because the new clip is known only there. While the animator is
 * disabled, the flow reverses and the joints are read back from the transforms.
 */
#include "game/fighters/rig/FighterAnimator.h"

#include "engine/draw/Sprite.h"
#include "game/core/data/AnimClips.h"
#include "game/fighters/rig/FighterStates.h"

namespace game {

FighterAnimator::FighterAnimator() {
    const auto indexOf = [](Kolvarin::State state) {
        return static_cast<int>(std::ranges::find(Kolvarin::kAllStates, state) - Kolvarin::kAllStates.begin());
    };
    for (const Kolvarin::State state : Kolvarin::kAllStates) {
        const Kolvarin::State next = state == Kolvarin::Jumping ? Kolvarin::JumpingLoop : Kolvarin::Idle;
        states.push_back({state, &AnimClips::instance->BaseClip(state), indexOf(next)});
    }
}

Skeleton FighterAnimator::CurrentSkeleton() const {
    if (Enabled()) return skeleton_;
    RigPoints fallen;
    for (int i = 0; i < kRigPointCount; ++i) fallen[i] = points[i]->LocalPosition() * kArtUnitsPerWorldUnit;
    return Skeleton::OfRagdoll(fallen);
}

Affine FighterAnimator::PoseToWorld() const {
    return tf->WorldMatrix() * Affine::From({}, 0, Vec2{1, 1} / kArtUnitsPerWorldUnit);
}

void FighterAnimator::OnEnter(float fadeSeconds) {
    fadeFrom_ = pose_;
    fadeSeconds_ = fadeSeconds;
    faded_ = 0;
    justEntered_ = true;
}

void FighterAnimator::Show(const AnimationClip& clip, float time, float elapsed) {
    const bool firstEver = clip_ == nullptr;
    clip_ = static_cast<const FighterClip*>(&clip);
    pose_ = clip_->PoseAt(time);
    if (std::exchange(justEntered_, false)) {
        // Done once per fade, since the frozen pose must not jump midway. A somersault that ended
        // at a spin of -360 becomes 0 against an upright clip, so the blend doesn't roll him back.
        fadeFrom_ = Unwound(fadeFrom_, pose_);
        // The longer of the requested fade and the clip's own wins. The first clip ever shown has
        // no real pose before it, so it doesn't fade.
        fadeSeconds_ = firstEver ? 0 : std::max(fadeSeconds_, clip_->fadeIn);
    }
    faded_ += elapsed;
    if (faded_ < fadeSeconds_) pose_ = Mix(fadeFrom_, pose_, Eased(Ease::Out, faded_ / fadeSeconds_));

    skeleton_ = Skeleton::Of(pose_);
    for (int i = 0; i < kRigPointCount; ++i) points[i]->SetLocalPosition(skeleton_.points[i] / kArtUnitsPerWorldUnit);
    TF_WeaponHolder->SetLocalRotation(skeleton_.weaponAngle);
}

}  // namespace game
