#pragma once

#include "game/enemies/TypeOfEnemy.h"

namespace game {

/// An area boss with a sword, an axe, a spear or a hammer. What he cannot reach on foot he leaps at, spinning.
class Leaper : public TypeOfEnemy {
public:
    void DefenceAndAttack(int oneIn) override;

protected:
    static constexpr Kolvarin::State kSpin = Kolvarin::SpecialMotionZero;

    /// Arms him with the weapon that he has earned by coming back; in the later stages he may be larger too.
    void ArmLeaper(int slot, int appearanceEntry, int firstWeaponID);

    /// With the hero in reach of his weapon.
    virtual void FightUpClose();
    /// Whether he goes for a hero who is more than a leap away.
    virtual bool LeapsFromAfar() const = 0;
    /// At a hero whom he cannot reach from the floor.
    virtual void Pounce() { LeapAndSpin(); }
    /// When he neither fights nor leaps.
    virtual void Approach() { StartRunning(); }
    /// How long his first decision waits after an entrance with a spin.
    virtual float PauseAfterEntrance() const { return 1.5f; }

    /// The spin.
    virtual void ShowMotionOfEnemy();
    void LeapAndSpin();
    void HopAndSpin();
    /// Whether he spins and will have fallen below `height` by the next tick.
    bool IsSpinningDownTo(float height) const;

private:
    Routine Entrance() override;
    void Decide() override;
    void DecideOnTheFloor() override;
};

}  // namespace game
