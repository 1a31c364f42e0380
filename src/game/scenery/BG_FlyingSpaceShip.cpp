/*
 * Flies one object across the sky again and again, with a single random factor for both its size
 * and its speed. Past the right edge, Init puts it back on the left with new looks.
 */
#include "game/scenery/BG_FlyingSpaceShip.h"

#include "game/core/data/Sprites.h"

namespace game {
namespace {

constexpr float kSpeed = 5;
constexpr float kEdge = 30;

}  // namespace

void BG_FlyingSpaceShip::Start() {
    Init();
    StartRoutine(Move());
}

void BG_FlyingSpaceShip::Init() {
    RandomSource& dice = Random::Looks();
    sr->sprite = dice.Pick(Sprites::instance->spaceShipSpriteList);
    const float angle = dice.Float(-5, 5);
    tf->SetRotation(angle);
    // The same angle turns the picture and aims the flight.
    vel = Vec2::FromAngle(angle);
    tf->SetLocalPosition({-kEdge, dice.Float(5, 14)});
    rnd = dice.Float(0.4f, 1);
    tf->SetLocalScale(rnd);
}

Routine BG_FlyingSpaceShip::Move() {
    co_await Seconds(startTime);
    while (true) {
        co_await NextStep;
        tf->SetLocalPosition(tf->LocalPosition() + vel * rnd * kSpeed * Time::FixedDeltaTime());
        if (tf->LocalPosition().x > kEdge) Init();
    }
}

}  // namespace game
