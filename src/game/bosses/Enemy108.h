#pragma once

#include "game/bosses/GemBoss.h"
#include "game/core/Sounds.h"

namespace game {

class MechShield;

/// The fifth gem boss, a collector of odd weapons. He punches and kicks, and curls up behind his spinning mech
/// shield to hurtle about the view; from the third cloak on, a hard landing makes the shield fire its plates.
class Enemy108 : public GemBoss {
public:
    /// Made anew at every arming.
    MechShield* SCRT_MechShield = nullptr;

    void Init(int slot, int weaponValue) override;
    void Attack() override;
    void VelocityForMechShieldSpinAttack() override;
    /// The touches of his attack zone, which tell him that his spin has met the hero.
    void OnTriggerEnter(Collider& other) override;

    bool IsSpinning() const { return IsAlive() && at->IsIn(Kolvarin::SpecialMotionZero); }

private:
    enum class Spin { OnTheGround, TowardPlayer, DownAttack };

    std::string_view OpeningLine() const override;
    void Decide() override;
    void DecideOnTheFloor() override;
    bool IgnoresLanding() const override;

    void TakeShield();
    void LeapAtTheHero();
    bool DrawsASpin() const;
    void ShowMechShieldSpinAttack(Spin kind);
    Routine CO_CheckBounce();
    void BounceWall();
    void BounceCeiling();
    void LandFromTheSpin();
    /// Ends the spin in mid-air, flying off as `velocity` says.
    void ReleaseSpin(Vec2 velocity);
    void Thud(Sfx sound, float shake) const;

    float mechShieldAttackMoveSpeed_ = 0;
    int maxBounceCount_ = 0;
    int currentBounceCount_ = 0;
    Vec2 dir_{0, -1};
    RoutineHandle CO_Bounce;
};

}  // namespace game
