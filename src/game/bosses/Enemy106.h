#pragma once

#include "game/bosses/GemBoss.h"

namespace game {

class FlyingLightningBallRobot;

/// The third gem boss, who keeps a flying robot. At his signal it flies to a corner of the view and fans out
/// bouncing lightning balls; when he is struck, it may dive at the hero and discharge around itself.
class Enemy106 : public GemBoss {
public:
    Enemy106() : GemBoss(kSignalClip) {}

    void Init(int slot, int weaponValue) override;
    /// The robot tells him that it serves him.
    void SetFlyingLightningBallRobot(FlyingLightningBallRobot* robot) { SCRT_FlyingLightningBallRobot = robot; }
    /// The event of his signal.
    void ShootThrowingSpear() override;

private:
    static constexpr int kSignalClip = 5;

    std::string_view OpeningLine() const override;
    void SetUpGadget() override;
    bool GadgetIsBusy() const override;
    bool ArmedChoosesSignal() const override { return Random::OneIn(2); }
    void Retaliate() override;

    FlyingLightningBallRobot* SCRT_FlyingLightningBallRobot = nullptr;
};

}  // namespace game
