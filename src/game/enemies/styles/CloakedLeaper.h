#pragma once

#include "game/enemies/styles/Leaper.h"

namespace game {

/// A leaper of the later areas. He parries up to three blows in a row, and answers the fourth with his own.
class CloakedLeaper : public Leaper {
public:
    void Damaged(const AttackInfo& attackInfo) override;
    /// One shot from his free hand.
    void ShootHommingMagic3(float shootingAngle) override;

protected:
    void ArmCloakedLeaper(int slot, int appearanceEntry, int firstWeaponID);
    /// His shots turn more sharply each time that he comes back.
    float TurnRate() const;
    /// Whether every blow that he might have parried turns him to the hero, and not only those that he parries.
    virtual bool WatchesEveryBlow() const { return false; }

private:
    bool LeapsFromAfar() const override { return IsVisible() && Random::OneIn(2); }
    bool CanParry() const;
    bool RaisesGuard() const;
    void Parry(const AttackInfo& attackInfo);

    int guardCount_ = 0;
};

}  // namespace game
