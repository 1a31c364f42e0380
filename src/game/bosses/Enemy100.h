#pragma once

#include "game/bosses/Boss.h"

namespace game {

/// The keeper of the cloaks, and the hero's mirror: he flies, blinks in to strike, and casts homing bolts from afar.
class Enemy100 : public Boss {
public:
    void Init(int slot, int weaponValue) override;
    void ShootHommingMagic1() override;

private:
    std::string_view OpeningLine() const override;
    void TakeTheStage() override { Blink(BesideTheHero()); }
    float LoopDelay() const override { return kTick; }
    bool MayDecide() const override { return !CheckAction(); }
    Routine WaitForTheHero() override;
    /// Even stunned or striking, he drops to the floor as soon as the hero is dead.
    bool MindsTheHeroFirst() const override { return true; }
    void Decide() override;
    float ExtraShare() const override;

    void Fly();
    void Blink(Vec2 touchedPos);
    void DashAtTheHero();
    void CastFromTheSky();
    Routine IE_ZorrinInvincibility();

    /// Dashes since his last cast.
    int meleeAttackCount_ = 0;
    RoutineHandle CO_ZorrinInvincibility;
};

}  // namespace game
