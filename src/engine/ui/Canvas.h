#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// The root of a piece of interface: a box over the whole play view, with its origin in the middle and y up. Its
/// object stays at the origin, unscaled, so the world position of anything under it is its position on the canvas.
/// Parents are drawn before their children, and children in their order. Canvases are not nested.
class Canvas : public RectTransform {
public:
    static constexpr Vec2 kSize{1920, 1080};

    explicit Canvas(int sortingOrder = 0) : RectTransform(kSize), sortingOrder_(sortingOrder) {}

    /// 0 fits the canvas to the screen's width and 1 to its height. In the 16:9 play view they come to the same.
    float matchWidthOrHeight = 1;

    /// A canvas with a higher number lies in front.
    int SortingOrder() const { return sortingOrder_; }

    /// Whether the interface has the pointer that is held or released in this frame: it is over a control, or was
    /// pressed on one. This is decided before any handler runs, so it also holds for a button that hides itself.
    static bool IsPointerOverControl();

    /// To and from pixels of the play view, counted from its bottom left corner.
    static Vec2 FromScreen(Vec2 pixel);
    static Vec2 ToScreen(Vec2 point);
    static float PixelsPerUnit();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_;
};

}  // namespace engine
