#pragma once

#include <functional>

#include "engine/ui/RectTransform.h"

namespace engine {

/// A window, the box of its object's `RectTransform`, onto a child that is dragged along one axis. It moves in real
/// time. Others may move the content too, whenever it is not being dragged.
class ScrollView : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    enum class Ends {
        /// The content's box stays over the window, as a page does.
        Edges,
        /// The content's outermost children can come to the middle of the window, as in a carousel.
        Centres,
    };

    /// A child of this object.
    RectTransform* content = nullptr;
    Axis axis = Axis::Horizontal;
    Ends ends = Ends::Edges;

    /// Of the content, in canvas units a second.
    Vec2 velocity;
    /// Whether the content glides on after a drag.
    bool inertia = true;
    /// The share of its speed that a glide still has after a second.
    float decelerationRate = 0.1f;
    /// Called with true when a drag begins and with false when it ends.
    std::function<void(bool)> onDrag;

    bool IsDragging() const { return dragging_; }

    void Update() override;
    void OnDisable() override;

private:
    friend class Interface;

    /// Returns whether that stopped a glide.
    bool Grab(Vec2 pointer);
    void Follow(Vec2 pointer);
    void LetGo();

    Vec2 Direction() const { return axis == Axis::Horizontal ? Vec2{1, 0} : Vec2{0, 1}; }
    float Along(Vec2 vector) const { return Dot(vector, Direction()); }
    float Offset() const { return Along(content->tf->LocalPosition()); }
    void SetOffset(float offset);
    /// How far beyond the nearer end an offset lies, with its sign. 0 between the ends.
    float Overshoot(float offset) const;

    Vec2 grabbedAt_;
    float grabbedOffset_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
