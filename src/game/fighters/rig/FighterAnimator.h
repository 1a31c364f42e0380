#pragma once

#include "engine/animation/Animator.h"
#include "game/fighters/rig/FighterClip.h"

namespace game {

class TriggerForAnim;

/// Poses a fighter's six points from his clips. Disabled, it leaves them to the ragdoll.
class FighterAnimator : public Animator {
public:
    std::array<Transform*, kRigPointCount> points{};
    /// Turns with the weapon.
    Transform* TF_WeaponHolder = nullptr;
    TriggerForAnim* SCRT_TriggerForAnim = nullptr;

    FighterAnimator();

    /// The joints as they are now, whether a clip or the ragdoll put them there.
    Skeleton CurrentSkeleton() const;
    /// The joints at an earlier time of the clip that is playing.
    Skeleton SkeletonAt(float time) const { return Skeleton::Of(clip_->PoseAt(time)); }
    const FighterClip& Clip() const { return *clip_; }
    /// Takes the units of a pose to the world.
    Affine PoseToWorld() const;

private:
    void OnEnter(float fadeSeconds) override;
    void Show(const AnimationClip& clip, float time, float elapsed) override;

    const FighterClip* clip_ = nullptr;
    Pose pose_;
    Skeleton skeleton_;
    Pose fadeFrom_;
    float fadeSeconds_ = 0;
    float faded_ = 0;
    bool justEntered_ = false;
};

}  // namespace game
