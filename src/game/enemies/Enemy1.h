#pragma once

#include "game/enemies/TypeOfEnemy.h"

namespace game {

/// A common enemy with whatever weapon the wave gives him.
class Enemy1 : public TypeOfEnemy {
public:
    void Init(int slot, int kindOfWeapon) override {
        Arm(slot);
        TakeWeapon(kindOfWeapon);
    }
};

}  // namespace game
