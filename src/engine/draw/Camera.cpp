/*
 * Derives the visible rectangle from the object's position and the zoom each time it is asked, so
 * both conversions follow a camera that has moved.
 */
#include "engine/draw/Camera.h"

#include "engine/system/Input.h"

namespace engine {

Rect Camera::View() const {
    // A half height of 5 gives a view 10 units high.
    return Rect::Around(tf->Position(), Vec2{Screen::kAspect, 1} * (2 * orthographicSize));
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    const Rect view = View();
    return {Lerp(view.min.x, view.max.x, pixel.x / Screen::Size().x),
            Lerp(view.min.y, view.max.y, pixel.y / Screen::Size().y)};
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    const Rect view = View();
    return {(point.x - view.min.x) / view.Size().x, (point.y - view.min.y) / view.Size().y};
}

}  // namespace engine
