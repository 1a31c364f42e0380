#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

/// The box of a canvas object, which its picture fills, its text fits and the pointer hits.
class RectTransform : public Component {
public:
    explicit RectTransform(Vec2 size = {}, Vec2 pivot = {0.5f, 0.5f}) : size(size), pivot(pivot) {}

    Vec2 size;
    /// Where the object's position lies in the box: (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 pivot;
    /// The point of the parent's box, given in the same way, that anchored positions are counted from.
    Vec2 anchor{0.5f, 0.5f};

    /// In the object's own space.
    Rect Box() const;

    Vec2 AnchoredPosition() const { return tf->LocalPosition() - AnchorPoint(); }
    void SetAnchoredPosition(Vec2 position) { tf->SetLocalPosition(AnchorPoint() + position); }

private:
    Vec2 AnchorPoint() const;
};

}  // namespace engine
