#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/attacks/Attack.h"

namespace game {

/// A column of fire out of the floor. Its clip opens its collider and ends it.
/// Values: the width, the power, and the layer.
class EnergyBlast1 : public Attack {
public:
    EnergyBlast1() : Attack(3) {}

    Animator* at = nullptr;
    Collider* col = nullptr;
    GameObject* GO_Warning = nullptr;
    GameObject* GO_Column = nullptr;

    void Init(const Spawn& spawn) override;

private:
    Routine IE_Show();
};

}  // namespace game
