#pragma once

#include "game/core/Spawn.h"

namespace game {

/// The arrow at the screen's edge that announces a strong enemy. Values: his x, counted from the camera.
class HUD_OutOfScreenTheTarget : public Component, public Spawnable {
public:
    HUD_OutOfScreenTheTarget() : Spawnable(1) {}

    void Init(const Spawn& spawn) override { StartRoutine(IE_Show(spawn[0])); }

private:
    Routine IE_Show(float posX);
};

}  // namespace game
