#pragma once

#include "engine/animation/Animator.h"
#include "game/Game.h"

namespace game {

/// Rings that close in on a button of the title, to say that it has something new.
class ConcentrationCircleForUI : public Component {
public:
    Animator* at = nullptr;

    void Show() { StartRoutine(IE_Show()); }

    void OnDisable() override { tf->opacity = 0; }

private:
    Routine IE_Show();
};

}  // namespace game
