#pragma once

#include "game/bosses/GemBoss.h"

namespace game {

class BlastTrap;

/// The first gem boss, a tinkerer with a beam drone over his shoulder. When he is struck often enough, he may slam
/// the drone into the floor, where it spins and sweeps the stage with its beam.
class Enemy104 : public GemBoss {
public:
    Enemy104() : GemBoss(kSignalClip) {}

    void Init(int slot, int weaponValue) override;
    /// The drone tells him that it serves him.
    void SetBlastTrap(BlastTrap* drone) { SCRT_BlastTrap = drone; }
    /// The event of his signal.
    void ShootThrowingSpear() override;

private:
    static constexpr int kSignalClip = 5;

    std::string_view OpeningLine() const override;
    void SetUpGadget() override;
    bool GadgetIsBusy() const override;
    void Retaliate() override;

    BlastTrap* SCRT_BlastTrap = nullptr;
    /// Hits taken since the last slam.
    int ThrowingBlasterCount = 0;
};

}  // namespace game
