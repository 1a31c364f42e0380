#pragma once

#include "game/enemies/styles/Archer.h"

namespace game {

/// The common archer, with the first of the bows.
class Enemy5 : public Archer {
public:
    Enemy5() : Archer(kWindUp) {}

    void Init(int slot, int /*weaponValue*/) override {
        Arm(slot);
        TakeWeapon(static_cast<int>(WeaponFamily::Bow));
        JumpWithTheBow();
    }

private:
    // Unlike his betters, he stands his ground against a hero who is in his line of fire.
    void Decide() override { CanStrike() ? Strike() : MoveAndShoot(); }
};

}  // namespace game
