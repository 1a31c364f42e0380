#pragma once

#include "game/enemies/styles/Mage.h"

namespace game {

/// The cloaked mage, who mixes his lightning with rings of homing shots.
class Enemy20 : public Mage {
public:
    Enemy20() : Mage(kCastWindUp) {}

    void Init(int slot, int weaponValue) override;
    void ShootMagic3() override;

private:
    static constexpr float kCastWindUp = 0.4f;

    bool Panics(int hits) const override;
    void CastFromAfar() override;
    void CastingMultipleHommingMagic();

    /// Rings less ground lightnings. It keeps either from getting more than two ahead.
    int sameAttackCount_ = 0;
};

}  // namespace game
