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
    // Unlike his betters, he stands his ground against a hero within his bow's reach and shoots him point blank.
    // The reach is short, so that a hero who comes too near but not that near is hopped back from or leapt over.
    void Decide() override { CanStrike() ? Strike() : MoveAndShoot(); }
};

}  // namespace game
