#pragma once

#include "game/enemies/styles/Archer.h"

namespace game {

/// An archer among the area bosses. He draws faster, rains a fan of arrows from a jump, and answers a hit.
class FanArcher : public Archer {
public:
    void Damaged(const AttackInfo& attackInfo) override;

protected:
    FanArcher() : Archer(0.3f) {}

    void ArmFanArcher(int slot, int firstBow, int tier);
    bool HasRoomBehind() const override { return IsVisible(4); }
    /// Whether he looks for a fan at every jump, and not only when he has been hit.
    virtual bool FansUnprovoked() const { return true; }
    /// His answer to a hit from nearby. Says whether he gave one; if not, he shoots back.
    virtual bool Sidestep() = 0;
    void JumpAndFan();

private:
    Routine Entrance() override;
    void Decide() override { MoveAndShoot(); }
    void ChooseShot() override;
    void AttackMultipleShoot();
};

}  // namespace game
