/*
 * Launches a missile along a given direction and starts the chase after a set distance, not a set
 * time, so a faster one begins to turn sooner.
 */
#include "game/attacks/HommingMagic3.h"

#include "game/core/Audio.h"

namespace game {
namespace {

constexpr float kFuseSeconds = 10;
constexpr float kFloorLine = 0.5f;
constexpr float kStraightDistance = 5;

}  // namespace

void HommingMagic3::Init(const Spawn& spawn) {
    const float moveSpeed = spawn[3];
    // Cancels the step length that `Cruise` multiplies by, so that at normal pace the missile
    // cruises at `moveSpeed` itself.
    speed_ = moveSpeed / Time::kUnscaledStep;
    rotationSpeed_ = spawn[4];
    SCRT_AttackInfo->power = spawn.Int(0);
    Launch(spawn.Point(1) * moveSpeed);
    LightFuse(kFuseSeconds);
    StartRoutine(MovingMissle(spawn.target));
    MindTheFloor(kFloorLine);
    Audio::Play(Sfx::Launch);
}

Routine HommingMagic3::MovingMissle(Ref<Transform> target) {
    const Vec2 startPos = tf->Position();
    while (Distance(startPos, tf->Position()) < kStraightDistance) co_await NextStep;
    co_await Chase(target);
}

}  // namespace game
