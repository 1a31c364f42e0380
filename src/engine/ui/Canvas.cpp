/*
 * Converts between screen pixels and canvas units, and keeps each canvas listed with Interface
 * while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/system/Input.h"
#include "engine/ui/Font.h"
#include "engine/ui/Interface.h"

namespace engine {

bool Canvas::IsPointerOverControl() {
    return Interface::instance->HasPointer();
}

Vec2 Canvas::FromScreen(Vec2 pixel) {
    return (pixel - Screen::Size() / 2) / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 point) {
    return point * PixelsPerUnit() + Screen::Size() / 2;
}

// The height alone sets the scale: on a screen 720 pixels high, a unit is 720 / 1080, or about
// 0.67 pixels.
float Canvas::PixelsPerUnit() {
    return Screen::Size().y / kSize.y;
}

void Canvas::Awake() {
    LoadFonts();
}

void Canvas::OnEnable() {
    Interface::instance->Add(*this);
}

void Canvas::OnDisable() {
    Interface::instance->Remove(*this);
}

}  // namespace engine
