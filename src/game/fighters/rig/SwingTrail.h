#pragma once

#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"
#include "game/fighters/rig/FighterAnimator.h"

namespace game {

// A blow lasts two or three frames, too few to follow. These trails therefore look back along the clip itself,
// which gives the same clean crescent at any frame rate.

/// The crescent behind the tip of a swung weapon.
class SwingTrail : public Renderer {
public:
    /// From the grip to the tip, in the units of a pose.
    float reach = 0;
    /// In world units.
    float widthMultiplier = 0;

    /// Who swings the weapon; none while it lies on the floor.
    void Follow(const FighterAnimator* holder) { at_ = holder; }
    /// How long the trail's points last. The trail begins here; 0 ends it.
    void SetTime(float seconds);

    void Draw(Painter& painter) const override;

private:
    const Sprite* sprite_ = Picture("fighter/swing");
    const FighterAnimator* at_ = nullptr;
    const FighterClip* clip_ = nullptr;
    float since_ = 0;
    float seconds_ = 0;
};

/// The lighter arc behind a punch or a kick, for the clips that ask for one.
class LimbSwoosh : public Renderer {
public:
    const FighterAnimator* at = nullptr;

    void Draw(Painter& painter) const override;

private:
    const Sprite* sprite_ = Picture("fighter/swing");
};

}  // namespace game
