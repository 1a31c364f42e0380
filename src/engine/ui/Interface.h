#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"

namespace engine {

class Button;
class Canvas;
class Painter;
class ScrollView;

/// All the live canvases together: it hands them the pointer and draws them.
class Interface : public Singleton<Interface> {
public:
    struct Control {
        std::string name;
        /// A point that hits it, in pixels of the play view from its bottom left corner.
        Vec2 pixel;
    };

    /// The buttons that a player could press now: shown, usable and not covered.
    static std::vector<Control> PressableControls();

    /// Once a frame, before the components' updates.
    void HandlePointer();
    /// The painter's view must be the canvas.
    void Draw(Painter& painter) const;

    bool HasPointer() const { return hasPointer_; }
    bool IsHeld(const Button& button) const { return pointerOnButton_ && button_.Get() == &button; }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

private:
    /// The frontmost object that catches the pointer at a point of the canvas.
    GameObject* HitAt(Vec2 point) const;
    void Press(GameObject* hit, Vec2 point);
    void Release();
    void ListControls(const GameObject& object, std::vector<Control>& controls) const;

    /// Back to front.
    std::vector<Canvas*> canvases_;
    // What the current press began on, for as long as it still has it.
    Ref<Button> button_;
    Ref<ScrollView> scrollView_;
    bool pressBeganOnControl_ = false;
    bool pointerOnButton_ = false;
    bool hasPointer_ = false;
};

/// The component of a type that an object has, if that is live.
template <class T>
T* LiveComponent(const GameObject& object) {
    T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

}  // namespace engine
