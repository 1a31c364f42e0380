#pragma once

#include "game/bosses/GemBoss.h"

namespace game {

/// The fourth gem boss, a gunner with a rifle as long as he is tall. It fires plasma pulses that burst into
/// lightning balls, and lightning balls of its own; from the third cloak on he leaps back from a hero who crowds him.
class Enemy107 : public GemBoss {
public:
    void Init(int slot, int weaponValue) override;
    void Attack() override;
    /// The angles that his clips pass: 0 and -90 fire a pulse, the rest a ball.
    void ShootArrow1(int angle) override;
    void GroundHittedEffect() override;

private:
    std::string_view OpeningLine() const override;
    void Decide() override;
    void Leap() override;
    void Retaliate() override;
    bool IgnoresLanding() const override;

    void TakeRifle();
    Routine IE_ShowRifle();
    void ShowMotionOfEnemy();
    void BackJumpAttack();
    Vec2 Muzzle() const;
    void FirePulse(Vec2 velocity);
    void FireBall(Vec2 velocity);
    int ShotPower(float leastShare, float mostShare) const;

    float plasmaPulseMoveSpeed_ = 0;
    /// The close hits that he has taken since his last leap back.
    int backJumpAttackCount_ = 0;
    /// His first blow, or from the fifth cloak on his second.
    bool secondBlow_ = false;
};

}  // namespace game
