#include "game/scenery/dressing/Parallax.h"

#include "game/core/Cam.h"

namespace game {

void Parallax::Follow() {
    tf->SetLocalPosition({Cam::X() * (1 - scroll_) + static_cast<float>(drifted_), tf->LocalPosition().y});
}

/// The camera is drawn between its last two steps. Only what takes the same steps stands still against it.
Routine Parallax::IE_KeepStep() {
    while (true) {
        co_await NextStep;
        drifted_ += drift_ * Time::FixedDeltaTime();
        Follow();
    }
}

}  // namespace game
