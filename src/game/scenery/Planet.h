#pragma once

#include "game/Game.h"

namespace game {

/// Drifts to and fro across the sky, too slowly to be seen moving.
class Planet : public Component {
public:
    void Start() override { StartRoutine(IE_Move()); }

private:
    Routine IE_Move();
};

}  // namespace game
