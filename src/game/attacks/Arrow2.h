#pragma once

#include "game/core/Spawn.h"

namespace game {

/// An arrow that has struck the floor and stands in it for a second. Value: its angle.
class Arrow2 : public Component, public Spawnable {
public:
    Arrow2() : Spawnable(1) {}

    void Init(const Spawn& spawn) override;

private:
    Routine IE_DeActiveTimer();
};

}  // namespace game
