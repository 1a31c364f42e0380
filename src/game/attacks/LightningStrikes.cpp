/*
 * Sets up two spells, one that comes down on a place and one that points along an angle. Both go
 * through `Arm`, which fills the attack data and leaves the collider off, so neither strikes
 * before its clip switches it on.
 */
#include "game/attacks/LightningStrikes.h"

#include "game/core/YieldInstructionCache.h"

namespace game {
namespace {

constexpr Vec2 kSkyBoltPush{-15, -30};
constexpr float kHandBoltPush = 30;
constexpr float kHushBeforeTheBolt = 0.1f;

}  // namespace

void LightningStrike::Arm(const Spawn& spawn, Vec2 force) {
    TakeSide(spawn.As<Layer>(2));
    SCRT_AttackInfo->power = spawn.Int(1);
    SCRT_AttackInfo->force = force;
    SetZoneKind(spawn.As<ZoneKind>(3), spawn[4], spawn[5]);
    col->SetEnabled(false);
}

void Lightning1::Init(const Spawn& spawn) {
    const float facing = spawn[0];
    tf->SetLocalScale({facing, 1});
    // Only the sideways part is mirrored: an aim of -1 turns the push of -15, -30 into 15, -30.
    Arm(spawn, {kSkyBoltPush.x * facing, kSkyBoltPush.y});
    StartRoutine(IE_Show(spawn[4]));
}

Routine Lightning1::IE_Show(float warningSeconds) {
    // A bolt that is not hostile skips both waits, and its clip starts at once.
    SR_IMG_AttackZone->SetEnabled(IsHostile());
    if (IsHostile()) {
        co_await WaitForSeconds(warningSeconds);
        SR_IMG_AttackZone->SetEnabled(false);
        co_await WaitForSeconds(kHushBeforeTheBolt);
    }
    at->Play("Lightning1Show", 0);
}

void Lightning2::Init(const Spawn& spawn) {
    const float angle = spawn[0];
    tf->SetLocalRotation(angle);
    Arm(spawn, Vec2::FromAngle(angle) * kHandBoltPush);
    at->Play("Lightning2Show", 0);
}

}  // namespace game
