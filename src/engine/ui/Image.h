#pragma once

#include "engine/draw/Painter.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture or a patch of colour. Without a `RectTransform` the picture has the size and pivot of its drawing.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        /// As large as fits, in the middle of the box.
        KeepAspect,
        /// The `border` keeps its size and the rest stretches.
        Slice,
    };

    /// Where the shown part starts when `FillAmount` is below 1.
    enum class Fill { FromLeft, FromRight, FromBottom, ClockwiseFromTop };

    struct Gradient {
        Color top;
        Color bottom;
    };

    /// None is plain colour.
    const Sprite* sprite = nullptr;
    Blend blend = Blend::Normal;
    /// Multiplies `color`.
    Gradient gradient;

    Fit fit = Fit::Stretch;
    /// The width of the left and right borders and the height of the other two, in the units of the drawing. With
    /// no height, the ends are scaled along with the box's height, so that a slab leans alike at any size.
    Vec2 border;

    Fill fill = Fill::FromLeft;
    /// The end of a sideways fill leans like the ends of a slab.
    bool leaningFill = false;

    float FillAmount() const { return fillAmount_; }
    /// Clamped to 0..1. What is not a number, such as 0 of 0, is empty.
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0; }

    void Draw(Painter& painter, const Affine& placement, Color tint) const override;

private:
    Rect NaturalBox() const override { return sprite ? sprite->bounds : Rect{}; }
    Rect ShownBox() const;
    Vec2 ShownBorder(Vec2 size) const;

    float fillAmount_ = 1;
};

}  // namespace engine
