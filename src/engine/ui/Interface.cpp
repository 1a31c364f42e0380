/*
 * Finds what lies under the pointer and turns presses and releases into clicks and scrolling.
 * HandlePointer tests the canvases from front to back; Press notes the button and scroll view
 * where a press began, later calls update them while the pointer is held, and Release ends the
 * press with a click if it is still over its button. PressableControls uses the same hit test, so
 * it lists the buttons that a press would reach.
 */
#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/system/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

/// Where a button is tried, as shares of its size from its middle. Its middle may be covered or off the screen.
constexpr float kProbes[] = {0, -0.2f, 0.2f, -0.4f, 0.4f};

Rect BoxOf(const GameObject& object) {
    if (const auto* graphic = object.Get<Graphic>()) return graphic->Box();
    const auto* rect = object.Get<RectTransform>();
    return rect ? rect->Box() : Rect{};
}

bool CatchesPointer(const GameObject& object) {
    const auto* graphic = LiveComponent<Graphic>(object);
    return (graphic && graphic->raycastTarget) || LiveComponent<Button>(object) || LiveComponent<ScrollView>(object);
}

GameObject* HitIn(GameObject& object, Vec2 pointInParent) {
    const Vec2 scale = object.LocalScale();
    // An object with a scale of 0 has no inverse matrix, so it must be turned away before the
    // point is taken into its space.
    if (!object.ActiveInHierarchy() || object.opacity <= 0 || scale.x * scale.y == 0) return nullptr;

    const Vec2 point = object.LocalMatrix().InversePoint(pointInParent);
    const bool inside = BoxOf(object).Contains(point);
    // A scroll view hides its children from the pointer outside its box. Children of other objects
    // can be hit beyond their parent's box.
    if (!inside && LiveComponent<ScrollView>(object)) return nullptr;

    // The child drawn last is in front, so it is asked first.
    const auto children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (GameObject* hit = HitIn(**child, point)) return hit;
    }
    return inside && CatchesPointer(object) ? &object : nullptr;
}

/// The button that a press on this object goes to.
Button* UsableButton(const GameObject* hit) {
    Button* button = hit ? hit->GetInParents<Button>() : nullptr;
    // If the button found cannot be used, the answer is none; the search does not go on to another
    // one further up.
    return button && button->IsLive() && button->interactable ? button : nullptr;
}

}  // namespace

void Interface::Add(Canvas& canvas) {
    // The list rises by sorting order, as HitAt walks it backwards. Among equals upper_bound puts
    // the newest last, so that one is hit first.
    canvases_.insert(std::ranges::upper_bound(canvases_, canvas.SortingOrder(), {}, &Canvas::SortingOrder), &canvas);
}

void Interface::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

GameObject* Interface::HitAt(Vec2 point) const {
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
        if (GameObject* hit = HitIn((*canvas)->Object(), point)) return hit;
    }
    return nullptr;
}

void Interface::HandlePointer() {
    hasPointer_ = false;
    if (!Input::PointerHeld() && !Input::PointerReleased()) return;

    const Vec2 point = Canvas::FromScreen(Input::PointerPosition());
    GameObject* hit = HitAt(point);
    if (Input::PointerPressed()) Press(hit, point);
    hasPointer_ = hit || pressBeganOnControl_;

    if (scrollView_ && !scrollView_->IsLive()) scrollView_ = {};
    if (scrollView_) scrollView_->Follow(point);
    // Asked after Follow has had the latest point, so a press that has become a drag loses its
    // button even in the frame of the release.
    if (scrollView_ && scrollView_->IsDragging()) button_ = {};
    // Compared with the button where the press began: sliding onto another one clicks neither, and
    // sliding back makes the click possible again.
    pointerOnButton_ = button_ && UsableButton(hit) == button_.Get();

    if (Input::PointerReleased()) Release();
}

void Interface::Press(GameObject* hit, Vec2 point) {
    // A release is lost when the window is left in the middle of a drag.
    if (scrollView_) scrollView_->LetGo();

    pressBeganOnControl_ = hit != nullptr;
    button_ = UsableButton(hit);
    scrollView_ = hit ? hit->GetInParents<ScrollView>() : nullptr;
    if (scrollView_ && scrollView_->Grab(point)) button_ = {};
}

void Interface::Release() {
    if (const auto scrollView = std::exchange(scrollView_, {})) scrollView->LetGo();

    // The press is cleared before any handler runs, so nothing of it is left for code that the
    // handlers call.
    const auto button = std::exchange(button_, {});
    // True only if button_ was set in the same call of HandlePointer, so the button can be used
    // below without a check.
    if (!std::exchange(pointerOnButton_, false)) return;
    for (const auto& component : button->Object().Components()) {
        if (auto* handler = dynamic_cast<PointerUpHandler*>(component.get())) handler->OnPointerUp();
    }
    if (button->onClick) button->onClick();
}

std::vector<Interface::Control> Interface::PressableControls() {
    std::vector<Control> controls;
    for (const Canvas* canvas : instance->canvases_) instance->ListControls(canvas->Object(), controls);
    return controls;
}

void Interface::ListControls(const GameObject& object, std::vector<Control>& controls) const {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& child : object.Children()) ListControls(*child, controls);

    const Button* button = object.Get<Button>();
    if (!button) return;
    const Rect box = BoxOf(object);
    // Up to 25 points are tried, starting from the middle; on a button 200 wide they lie 0, -40,
    // 40, -80 and 80 across. The first on the canvas whose hit leads back to this button is
    // listed, and a button with no such point is left out.
    for (const float down : kProbes) {
        for (const float across : kProbes) {
            const Vec2 local = box.Centre() + Vec2{box.Size().x * across, box.Size().y * down};
            const Vec2 point = object.WorldMatrix().Point(local);
            if (Rect::Around({}, Canvas::kSize).Contains(point) && UsableButton(HitAt(point)) == button) {
                controls.push_back({object.name, Canvas::ToScreen(point)});
                return;
            }
        }
    }
}

}  // namespace engine
