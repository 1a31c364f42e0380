#pragma once

#include "game/enemies/styles/FanArcher.h"

namespace game {

/// The cloaked archer, who rolls out of reach.
class Enemy18 : public FanArcher {
public:
    void Init(int slot, int weaponValue) override;
    void ShootMultipleArrow1(int angle) override;

private:
    void Evade() override;
    bool Sidestep() override;
};

}  // namespace game
