#pragma once

#include "game/attacks/Shot.h"

namespace game {

/// An electric ball that bounces off the floor and, for a while, off the top of the view.
/// Values: layer, power, velocity x and y, stun chance, stun seconds, bounce mode.
class LightningBall : public Shot {
public:
    // Two special bounce modes. Any other is the number of seconds for which the top of the view turns it back.
    static constexpr float kPassThrough = -2;
    static constexpr float kBurstOnTheFloor = -1;

    LightningBall() : LightningBall({.canPierce = true, .viewMargin = 20}) {}

    void Init(const Spawn& spawn) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    struct Nature {
        bool canPierce;
        /// How far outside the view it is given up.
        float viewMargin;
    };

    explicit LightningBall(Nature nature) : Shot(7), nature_(nature) {}

private:
    Routine CO_CheckBounce();
    void Bounce();

    const Nature nature_;
    double dontBounceTime_ = 0;
    bool justExplosion_ = false;
    bool passThrough_ = false;
};

/// What the turret fires.
class SmallLightningBall : public LightningBall {
public:
    SmallLightningBall() : LightningBall({.canPierce = false, .viewMargin = 5}) {}
};

}  // namespace game
