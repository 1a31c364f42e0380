/*
 * Turns queued events into one frame's state, stopping after the first press, release or back;
 * later events wait for the next frame.
 */
#include "engine/system/Input.h"

namespace engine {

void Input::BeginFrame() {
    pressed_ = released_ = back_ = false;
    auto next = queue_.begin();
    while (next != queue_.end() && !pressed_ && !released_ && !back_) Apply(*next++);
    queue_.erase(queue_.begin(), next);
}

void Input::Apply(Queued queued) {
    if (queued.event == Event::Back) {
        back_ = true;
        return;
    }
    position_ = queued.position;
    if (queued.event == Event::Press) pressed_ = held_ = true;
    // Without a held press, a release only moves the pointer.
    if (queued.event == Event::Release && held_) {
        held_ = false;
        released_ = true;
    }
}

}  // namespace engine
