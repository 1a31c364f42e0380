/*
 * Runs one ship object through an endless round: draw a kind, place it, wait until it has left,
 * then pause. Kind 0 climbs and the others cross, and that choice sets the starting place, the
 * velocity, the flame and the test for having left. DrawKind has to come before Init, which reads
 * the kind.
 */
#include "game/scenery/BG_SpaceShip.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"

namespace game {
namespace {

constexpr float kIgnitionSeconds = 1.4f;
constexpr float kCrossingReach = 100;
constexpr float kHighestY = 300;
constexpr Vec2 kOutOfSight{0, -1000};

}  // namespace

bool BG_SpaceShip::HasLeft() const {
    return Climbs() ? tf->LocalPosition().y > kHighestY : tf->LocalPosition().x > Cam::X() + kCrossingReach;
}

void BG_SpaceShip::DrawKind() {
    kind = Random::Looks().Int(0, std::ssize(SR_SpaceShipList));
}

void BG_SpaceShip::Init() {
    sr->sprite = SR_SpaceShipList[kind];
    if (Climbs()) {
        tf->SetLocalPosition({Cam::X() + Random::Looks().Float(-20, 20), -20});
        rb->SetVelocity({0, 40});
    } else {
        tf->SetLocalPosition({Cam::X() - kCrossingReach, 44});
        rb->SetVelocity({15, 0});
    }
    GO_BoostEffectList[kClimbFlame]->SetActive(Climbs());
    GO_BoostEffectList[kCrossingFlame]->SetActive(!Climbs());
}

Routine BG_SpaceShip::Move() {
    co_await Seconds(Random::Looks().Float(5, 10));
    DrawKind();
    bool ignites = Climbs();
    while (true) {
        if (ignites) {
            Audio::Play(Sfx::ShipIgnition);
            co_await Seconds(kIgnitionSeconds);
        }
        Init();
        while (!HasLeft()) co_await Seconds(1);

        // It is the ship that has left, not the next one, that decides whether an ignition is heard.
        ignites = Climbs();
        GO_BoostEffectList[kClimbFlame]->SetActive(false);
        // A crossing ship is still at the height of the sky, where the camera could catch up with
        // it during the pause, so it is moved far below.
        if (!Climbs()) tf->SetLocalPosition(kOutOfSight);
        co_await Seconds(Random::Looks().Float(5, 30));
        DrawKind();
    }
}

}  // namespace game
