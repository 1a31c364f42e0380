#pragma once

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace game {

/// A screen that closes a game. The hero's death routine waits until it is switched off.
class EndScreen : public Component {
public:
    Image* IMG_Background = nullptr;

protected:
    /// Switches the screen on, and slowly dims the stage behind it.
    void Open() {
        Object().SetActive(true);
        StartRoutine(IE_ShowBackground());
    }

private:
    Routine IE_ShowBackground() const {
        constexpr float kDimmed = 0.5f;
        constexpr float kSeconds = 1;
        for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::DeltaTime()) {
            IMG_Background->color.a = kDimmed * elapsed / kSeconds;
            co_await NextFrame;
        }
    }
};

}  // namespace game
