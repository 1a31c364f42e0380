#pragma once

#include "game/bosses/BlastTrap.h"
#include "game/bosses/GemBoss.h"

namespace game {

/// The first gem boss, a pilot whose beam drone hovers over his shoulder. When he is struck often enough, he may slam
/// the drone into the floor, where it spins and sweeps the stage with its beam.
class Enemy104 : public GadgetBossWith<BlastTrap> {
public:
    Enemy104() : GadgetBossWith(kSignalClip) {}

    void Init(int slot, int weaponValue) override;
    void SetBlastTrap(BlastTrap* drone) { gadget = drone; }
    /// The event of his signal.
    void ShootThrowingSpear() override;

private:
    std::string_view OpeningLine() const override;
    void SetUpGadget() override;
    void Retaliate() override;

    /// Hits taken since the last slam.
    int ThrowingBlasterCount = 0;
};

}  // namespace game
