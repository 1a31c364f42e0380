/*
 * Sends a ship falling across the background again and again, with a new angle, start and size for
 * each pass. Start places it before the routine begins, and Move places it anew once it has sunk
 * below kLowestY.
 */
#include "game/scenery/BG_FallingSpaceShip.h"

#include "game/core/Audio.h"

namespace game {
namespace {

constexpr float kSpeed = 10;
constexpr float kVolume = 0.25f;
/// Far below the floor, which leaves a pause between two passes.
constexpr float kLowestY = -100;

}  // namespace

void BG_FallingSpaceShip::Start() {
    Init();
    StartRoutine(Move());
}

void BG_FallingSpaceShip::Init() {
    RandomSource& dice = Random::Looks();
    const float angle = dice.Float(-70, -30);
    tf->SetRotation(angle);
    vel = Vec2::FromAngle(angle);
    tf->SetLocalPosition({dice.Float(-22, 0), 25});
    // One roll sets size, speed and loudness together: at 2 the ship falls at 20 units a second
    // with a volume of 0.5, at 0.5 it falls at 5 with 0.125.
    rnd = dice.Float(0.5f, 2);
    tf->SetLocalScale(rnd);
}

Routine BG_FallingSpaceShip::Move() {
    // Delays the first pass only, as it stands outside the loop.
    co_await Seconds(startTime);
    while (true) {
        Audio::Source(Sfx::ShipFalling).SetVolume(rnd * kVolume);
        Audio::Play(Sfx::ShipFalling);
        while (tf->LocalPosition().y >= kLowestY) {
            co_await NextStep;
            tf->SetLocalPosition(tf->LocalPosition() + vel * rnd * kSpeed * Time::FixedDeltaTime());
        }
        Init();
    }
}

}  // namespace game
