#pragma once

#include "engine/ui/Button.h"
#include "game/Game.h"

namespace game {

/// A panel that its button closes, but only after it has been up for a while.
class OnlyDeActiveForButton : public Component {
public:
    /// Its template makes it unusable.
    Button* btn = nullptr;
    /// In real seconds.
    int timer = 0;
    /// Switched on along with the button, if there is one.
    GameObject* GO_afterDoneTimer = nullptr;

    void DeActive() { Object().SetActive(false); }

    void OnEnable() override { StartRoutine(IE_ButtonActiveTimer()); }

private:
    Routine IE_ButtonActiveTimer() const {
        co_await RealSeconds(static_cast<float>(timer));
        btn->interactable = true;
        if (GO_afterDoneTimer) GO_afterDoneTimer->SetActive(true);
    }
};

}  // namespace game
