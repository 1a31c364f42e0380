#pragma once

#include "game/bosses/FlyingLightningBallRobot.h"
#include "game/bosses/GemBoss.h"

namespace game {

/// The third gem boss, who keeps a flying robot. At his signal it flies to a corner of the view and fans out
/// bouncing lightning balls; when he is struck, it may dive at the hero and discharge around itself.
class Enemy106 : public GadgetBossWith<FlyingLightningBallRobot> {
public:
    Enemy106() : GadgetBossWith(kSignalClip) {}

    void SetFlyingLightningBallRobot(FlyingLightningBallRobot* robot) { gadget = robot; }
    /// The event of his signal.
    void ShootThrowingSpear() override;

private:
    std::string_view OpeningLine() const override;
    void SetUpGadget() override;
    bool ArmedChoosesSignal() const override { return Random::OneIn(2); }
    void Retaliate() override;
};

}  // namespace game
