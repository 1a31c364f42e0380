#pragma once

#include "game/bosses/Boss.h"

namespace game {

/// The keeper of the bracers: a brute who grows with every pair that he loses. He pounds columns of fire out of the
/// floor, and curls up to bounce around the view.
class Enemy101 : public Boss {
public:
    /// The wheel of fire around him while he bounces.
    GameObject* GO_SpinWheel = nullptr;

    void Init(int slot, int weaponValue) override;
    void GorillaSpinAttack() override;
    void EnergyBlastGenerator() override;

private:
    std::string_view OpeningLine() const override;
    void TakeTheStage() override { tf->SetPosition({BesideTheHero().x, 0}); }
    bool MayDecide() const override { return !CheckAction(); }
    void Decide() override;
    bool IgnoresLanding() const override;
    Vec2 HitPoint() const override { return Position() + kChest; }
    void LastBreath() override;

    void ChangeMotionOfEnemy();
    void HitTheGround();
    bool IsSpinning() const { return IsAlive() && at->IsIn(Kolvarin::SpecialMotionZero); }
    Routine CO_CheckBounce(Vec2 velocity);
    Vec2 Bounce(Vec2 velocity);
    void Rebound(Vec2 velocity, bool offTheFloor);

    int bounceCount_ = 0;
    /// Since his last spin.
    int groundHitCount_ = 0;
    float spinAttackSpeed_ = 0;
    RoutineHandle CO_Bounce;
};

}  // namespace game
