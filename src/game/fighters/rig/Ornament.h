#pragma once

#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"
#include "game/fighters/rig/FighterAnimator.h"

namespace game {

/// A picture that rides on a bone of a fighter, alive or fallen: what gives a boss a silhouette of his own.
class Ornament : public Renderer {
public:
    /// The picture's pivot lies on the head's centre, on the shoulder (the spine is its y axis), or on a hand
    /// (the forearm is its x axis).
    enum class Mount { Head, Shoulder, NearHand, FarHand };

    const FighterAnimator* at = nullptr;
    const Sprite* sprite = nullptr;
    Mount mount = Mount::Head;
    /// While he lives it rocks about its pivot by this many degrees, and turns by this many a second.
    float sway = 0;
    float spin = 0;

    void Draw(Painter& painter) const override;

private:
    Affine Bone(const Skeleton& skeleton) const;
};

}  // namespace game
