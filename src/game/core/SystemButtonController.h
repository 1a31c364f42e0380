#pragma once

#include "game/Game.h"

namespace game {

/// The back key. It does the one thing that fits the screen being shown; on the bare title, a double press quits.
class SystemButtonController : public Component {
public:
    void Update() override;

private:
    void BackOnTheTitle();
    static Routine IE_TouchedBackButtonCount();

    /// Runs while a second press would quit.
    RoutineHandle CO_TouchedBackButtonCount;
};

}  // namespace game
