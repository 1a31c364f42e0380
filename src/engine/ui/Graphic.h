#pragma once

#include "engine/draw/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// The tangent of the 12 degrees by which headings and bars lean.
inline constexpr float kLean = 0.2126f;

/// Something drawn on a canvas, in the box of its object's `RectTransform`.
class Graphic : public Visual {
public:
    /// Whether it catches the pointer: it then covers what lies behind it, and presses the button that it is part of.
    bool raycastTarget = false;

    /// `placement` takes the object's own space to the canvas. `tint` is what its parents do to its colour.
    virtual void Draw(Painter& painter, const Affine& placement, Color tint) const = 0;

    /// In the object's own space.
    Rect Box() const {
        const auto* rect = tf->Get<RectTransform>();
        return rect ? rect->Box() : NaturalBox();
    }

private:
    /// The box of a graphic whose object has no `RectTransform`.
    virtual Rect NaturalBox() const { return {}; }
};

}  // namespace engine
