#pragma once

#include <functional>

#include "engine/ui/RectTransform.h"

namespace engine {

/// A control that is pressed in the box of its object's `RectTransform`, or on any graphic of its own that is a
/// raycast target. Its name is its object's. While it is held, it and its children are drawn smaller and darker.
class Button : public Component {
public:
    explicit Button(std::function<void()> onClick = {}) : onClick(std::move(onClick)) {}

    /// Called when a press is released over the button, unless a scroll view has taken that press.
    std::function<void()> onClick;
    /// A button that cannot be used still catches the pointer.
    bool interactable = true;
    float pressedScale = 0.93f;
    float pressedBrightness = 0.78f;

    /// How far down it is drawn, from 0 to 1.
    float Depth() const { return depth_; }

    void Update() override;
    void OnDisable() override { depth_ = 0; }

private:
    float depth_ = 0;
};

/// A component beside a button that hears of each click just before `onClick`, to play a sound for instance.
class PointerUpHandler : public Component {
public:
    virtual void OnPointerUp() = 0;
};

}  // namespace engine
