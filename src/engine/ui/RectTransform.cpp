/*
 * Derives an object's box from its size and pivot, and its anchor point from the parent's box.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectTransform::Box() const {
    // Size 100 with pivot 0.25 runs from -25 to 75.
    const Vec2 corner{-size.x * pivot.x, -size.y * pivot.y};
    return {corner, corner + size};
}

Vec2 RectTransform::AnchorPoint() const {
    const auto* outer = tf->Parent()->Get<RectTransform>();
    if (!outer) return {};
    return outer->Box().min + Vec2{outer->size.x * anchor.x, outer->size.y * anchor.y};
}

}  // namespace engine
