#pragma once

#include "game/Game.h"

namespace game {

/// The two faces of the button that goes with a carousel: gold while the selected pan can be had, else a lock.
struct PickOrLockButton {
    GameObject* GO_Pick = nullptr;
    GameObject* GO_Lock = nullptr;

    void Show(bool unlocked) const {
        GO_Pick->SetActive(unlocked);
        GO_Lock->SetActive(!unlocked);
    }
};

}  // namespace game
