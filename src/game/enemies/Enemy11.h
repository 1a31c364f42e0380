#pragma once

#include "game/enemies/styles/FanArcher.h"

namespace game {

/// The helmeted archer. He learns the fan in the second area, and adds a third arrow to it in the next.
class Enemy11 : public FanArcher {
public:
    void Init(int slot, int weaponValue) override;
    void ShootMultipleArrow1(int angle) override;

private:
    bool FansUnprovoked() const override;
    bool Sidestep() override;
};

}  // namespace game
