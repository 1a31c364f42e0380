#pragma once

#include "game/enemies/TypeOfEnemy.h"

namespace game {

/// The weakest enemy: fists, and now and then a grenade. A new player's first lessons are taught on him.
class Enemy0 : public TypeOfEnemy {
public:
    void Init(int slot, int weaponValue) override;

private:
    Routine Entrance() override;
    void DecideOnTheFloor() override;
    void InitSpecialMotions();
    void HowToAttackTutorial() const;
};

}  // namespace game
