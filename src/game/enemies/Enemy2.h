#pragma once

#include "game/enemies/TypeOfEnemy.h"

namespace game {

/// A common enemy with the first of the axes.
class Enemy2 : public TypeOfEnemy {
public:
    void Init(int slot, int /*weaponValue*/) override {
        Arm(slot);
        TakeWeapon(static_cast<int>(WeaponFamily::Axe));
    }
};

}  // namespace game
