#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Ease.h"
#include "game/fighters/rig/Skeleton.h"

namespace game {

struct FighterClip : AnimationClip {
    struct Key {
        float time = 0;
        Pose pose;
        Ease ease = Ease::Smooth;
    };

    /// The arc that a bare hand or foot draws between two times of the clip.
    struct Swoosh {
        RigPoint point = kNearHand;
        float from = 0;
        float to = 1;
    };

    /// Sorted by time, and never empty.
    std::vector<Key> keys;
    /// The seconds over which the fighter blends into this clip from whatever he was doing.
    float fadeIn = 0;
    std::optional<Swoosh> swoosh;

    Pose PoseAt(float time) const;
};

}  // namespace game
