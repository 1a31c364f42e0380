#pragma once

#include "game/enemies/TypeOfEnemy.h"

namespace game {

/// The shield bearer. He only presses forward until his shield is knocked away, and then fights with his fists.
class Enemy9 : public TypeOfEnemy {
public:
    /// Shield 0 is a few planks; 1 to 3 are sound.
    void Init(int slot, int kindOfShield) override;
    void Damaged(const AttackInfo& attackInfo) override;

    void LateUpdate() override;

private:
    bool HasShield() const { return SCRT_WeaponAbility != nullptr; }
    bool HeroIsAtTheShield() const;
    bool Interrupt() override;
    void Decide() override;
    void Block(const AttackInfo& attackInfo);
};

}  // namespace game
