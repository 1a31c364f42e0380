#pragma once

#include "game/enemies/styles/CloakedLeaper.h"

namespace game {

/// The cloaked spearman. His leap bounces once, and he hurls himself along his aim, off the edges of the view.
class Enemy17 : public CloakedLeaper {
public:
    void Init(int slot, int weaponValue) override;
    void SpecialSpinAttack() override;

private:
    bool Interrupt() override;
    void FightUpClose() override;
    void Pounce() override;
    float PauseAfterEntrance() const override { return 0.3f; }
    bool WatchesEveryBlow() const override { return true; }

    void ShowMotionOfEnemy() override;
    void BounceOffTheFloor();
    void AimDash();
    Routine CO_CheckBounce();
    void Rebound(Vec2 velocity);

    bool hasBounced_ = false;
    /// The dash's aim, fixed as he winds up.
    Vec2 dir_;
    RoutineHandle CO_Bounce;
};

}  // namespace game
