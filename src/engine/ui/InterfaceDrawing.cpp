/*
 * Draws the canvases as trees of objects, each parent before its children, so that children and
 * later canvases paint over what came before. Placement and tint pass down a branch by value: an
 * object adds its own matrix, opacity and press effect, and both its graphics and its children
 * inherit the result.
 */
#include "engine/draw/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// A press changes only how a button is drawn, so it never fights with whatever animates the button's scale.
void ShowPress(const Button& button, Affine& placement, Color& tint) {
    const auto* rect = button.Object().Get<RectTransform>();
    const Vec2 centre = rect ? rect->Box().Centre() : Vec2{};
    const float scale = SmoothStep(1, button.pressedScale, button.Depth());
    const float brightness = SmoothStep(1, button.pressedBrightness, button.Depth());
    // The shift keeps the centre still: at scale 0.9, a centre at x = 100 is scaled to 90 and
    // moved back by 10.
    placement = placement * Affine::From(centre * (1 - scale), 0, {scale, scale});
    tint = tint * Color{brightness, brightness, brightness, 1};
}

void DrawBranch(Painter& painter, const GameObject& object, const Affine& outer, Color tint) {
    if (!object.ActiveInHierarchy() || object.opacity <= 0) return;

    Affine placement = outer * object.LocalMatrix();
    tint.a *= object.opacity;
    if (const auto* button = object.Get<Button>(); button && button->Depth() > 0) ShowPress(*button, placement, tint);

    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsLive() && graphic->color.a > 0) graphic->Draw(painter, placement, tint);
    }

    // The clip starts after the object's own graphics, so it cuts only what lies below the object
    // in the tree.
    const bool clips = LiveComponent<ScrollView>(object) != nullptr;
    if (clips) painter.PushClip(placement.Bounds(object.Get<RectTransform>()->Box()));
    for (const auto& child : object.Children()) DrawBranch(painter, *child, placement, tint);
    if (clips) painter.PopClip();
}

}  // namespace

void Interface::Draw(Painter& painter) const {
    for (const Canvas* canvas : canvases_) DrawBranch(painter, canvas->Object(), {}, kWhite);
}

}  // namespace engine
