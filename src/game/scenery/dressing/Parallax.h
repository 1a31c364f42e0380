#pragma once

#include "engine/scene/SmoothMotion.h"
#include "game/Game.h"

namespace game {

/// Makes its object seem far away by taking it along with the camera for a share of the way.
class Parallax : public SmoothMotion {
public:
    /// `scroll` is how fast the object passes through the view: 1 with the floor, 0 not at all.
    /// `drift` is a motion of its own, in units a second.
    explicit Parallax(float scroll, float drift = 0) : scroll_(scroll), drift_(drift) {}

    void Start() override { StartRoutine(IE_KeepStep()); }
    /// Catches the camera's jumps, which happen between steps.
    void LateUpdate() override { Follow(); }

private:
    void Follow();
    Routine IE_KeepStep();

    float scroll_;
    float drift_;
    double drifted_ = 0;
};

}  // namespace game
