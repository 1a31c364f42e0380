#pragma once

#include "game/Game.h"

namespace game {

/// Opens the first scene: a breath of darkness, then the intro.
class Title : public Component {
public:
    GameObject* GO_Intro = nullptr;

    void Start() override { StartRoutine(IE_Start()); }

private:
    Routine IE_Start();
    static void GetDeviceLanguage();
};

}  // namespace game
