#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/enemies/TypeOfEnemy.h"

namespace game {

/// A bare-handed area boss with electric bracers. He darts about, punches from far off, and drops on a flying hero.
class Brawler : public TypeOfEnemy {
public:
    ParticleSystem* PS_ElectricParticle = nullptr;

    void Damaged(const AttackInfo& attackInfo) override;
    /// At the top of the slam, out of sight, he moves over the hero.
    void JumpingGroundAttack() override { tf->SetPosition({Hero().Position().x, Position().y}); }

protected:
    static constexpr Kolvarin::State kSlam = Kolvarin::SpecialMotionOne;

    explicit Brawler(float punchWindUp) : punchWindUp_(punchWindUp) {}

    void ArmBrawler(int slot, int appearanceEntry);
    /// With the hero in reach, when he does not simply strike.
    virtual void Trick() = 0;
    /// At a hero whom the dash punch would reach.
    virtual void Lunge() { DashPunch(); }
    /// After a hit that he has survived.
    virtual void Retaliate() {}
    void Land() override;

    bool HeroIsLow() const;
    bool HeroIsInPunchRange() const;
    void DashPunch();
    /// Through the hero, too fast to be hit.
    void Dash(float speed) { RestartRoutine(CO_ZorrinInvincibility, IE_Dash(speed)); }
    /// Lands with a blast, `ahead` of his feet.
    void SlamDown(float ahead);

private:
    Routine Entrance() override;
    void Decide() override;
    void DecideOnTheFloor() override;
    void Slam();
    Routine IE_Dash(float speed);
    Routine IE_KeepBelowCeiling();
    Routine IE_LandingForJumpingGroundAttack();

    const float punchWindUp_;
    RoutineHandle CO_ZorrinInvincibility;
};

}  // namespace game
