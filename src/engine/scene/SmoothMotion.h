#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Singleton.h"

namespace engine {

/// Has its object drawn between its last two physics steps, so that 50 steps a second look even on any display.
/// Physics bodies are smooth already; add this to objects that a routine moves at every step.
class SmoothMotion : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Smoother;

    struct Place {
        Vec2 position;
        float rotation = 0;
    };

    Place Current() const { return {tf->LocalPosition(), tf->LocalRotation()}; }
    void MoveTo(Place place);

    Place beforeStep_;
    Place simulated_;
    /// The space that `beforeStep_` was taken in; none until the object has seen a step.
    const GameObject* space_ = nullptr;
};

/// Moves every smooth object to its in-between place for the drawing only: the rules never see those places.
class Smoother : public Singleton<Smoother> {
public:
    void RememberPlaces();
    void MoveBetweenSteps(float stepProgress);
    void MoveBack();

private:
    friend class SmoothMotion;

    LiveList<SmoothMotion> movers_;
};

}  // namespace engine
