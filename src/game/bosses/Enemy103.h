#pragma once

#include "game/bosses/Boss.h"

namespace game {

/// The keeper of the helms. He thrusts, leaps, and hurls a spear that comes back to him; until it does, he brawls.
class Enemy103 : public Boss {
public:
    void Init(int slot, int weaponValue) override;
    void ShootThrowingSpear() override;
    void GrabThrowingSpear();

private:
    std::string_view OpeningLine() const override;
    void Decide() override;
    void DecideOnTheFloor() override;
    Loot LeavesBehind() const override { return Loot::NoPickup; }
    Routine IE_Die(Vec2 forceVel) override;

    bool HoldsSpear() const { return SCRT_WeaponAbility != nullptr; }
    void TakeSpear();
    void ReleaseSpear(Vec2 direction, int power);
    void HopOrStrike();
    void WindUpThrow();

    float spearSpeed_ = 0;
    /// Raised by a blow and lowered by a jump, so that he mixes the two.
    int sameAttackCount_ = 0;
};

}  // namespace game
