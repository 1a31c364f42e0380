#pragma once

#include "game/enemies/styles/CloakedLeaper.h"

namespace game {

/// The cloaked hammerer. Every leap of his ends in a stomp that scatters four homing shots.
class Enemy16 : public CloakedLeaper {
public:
    void Init(int slot, int weaponValue) override;
    void ShootHommingMagic3(float shootingAngle) override;

private:
    bool Interrupt() override;
    void FightUpClose() override;
    float PauseAfterEntrance() const override { return 0.3f; }
    bool WatchesEveryBlow() const override { return true; }
};

}  // namespace game
