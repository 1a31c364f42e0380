#pragma once

#include "game/enemies/TypeOfEnemy.h"

namespace game {

/// An area boss with a staff. He never walks: he hangs in the air and casts, and vanishes when the hero gets near.
class Mage : public TypeOfEnemy {
public:
    /// The plain cast, whose clip calls the lightning down.
    void Attack() override;
    void Damaged(const AttackInfo& attackInfo) override;

    void ShootArrow1(int /*angle*/) override { ShootGroundLightning(); }
    void ShootArrow2() override { ShootHandLightning(); }

protected:
    explicit Mage(float handLightningWindUp) : handLightningWindUp_(handLightningWindUp) {}

    void ArmMage(int slot, int appearanceEntry, int firstStaff);
    /// Whether the hits since his last teleport drive him off even in the middle of a cast.
    virtual bool Panics(int hits) const = 0;
    /// At a hero who is not in line with his hand.
    virtual void CastFromAfar() { Strike(); }

private:
    Routine Motions() override;
    void Decide() override;
    void Teleport();
    static Vec2 TeleportSpot();
    void CastingFrontLightning();
    void ShootGroundLightning();
    void ShootHandLightning();

    const float handLightningWindUp_;
    int hitCount_ = 0;
};

}  // namespace game
