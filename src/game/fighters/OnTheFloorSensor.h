#pragma once

#include "game/Game.h"

namespace game {

/// A trigger at a fighter's feet. Its layer meets nothing but the floor.
class OnTheFloorSensor : public Component {
public:
    bool onTheFloorFlag = false;

    void OnTriggerEnter(Collider& /*other*/) override { onTheFloorFlag = true; }
    void OnTriggerExit(Collider& /*other*/) override { onTheFloorFlag = false; }
};

}  // namespace game
