/*
 * Launches a missile at a given angle and, after a short straight flight, steers it toward the
 * closest enemy. The enemy is looked up again at every tick, so the missile changes its prey when
 * another comes closer or the first is gone.
 */
#include "game/attacks/HommingMagic2.h"

#include "game/core/AllObjectsInfo.h"
#include "game/core/Calc.h"
#include "game/core/YieldInstructionCache.h"
#include "game/enemies/EnemySelecter.h"

namespace game {
namespace {

// For each unit of its launch speed.
constexpr float kThrust = 100;
constexpr float kTurnRate = 0.5f;

constexpr float kFuseSeconds = 4;
constexpr float kFloorLine = 1;
constexpr float kSteeringTick = 0.02f;
constexpr float kSearchMargin = -2;
constexpr Vec2 kChest{0, 2};

}  // namespace

void HommingMagic2::Init(const Spawn& spawn) {
    const float moveSpeed = spawn[1];
    // At a speed of 20 the thrust is 2000 and the turn rate 10. With a step of 0.02 seconds,
    // `Cruise` then flies at 40, twice the launch speed.
    speed_ = kThrust * moveSpeed;
    rotationSpeed_ = kTurnRate * moveSpeed;
    SCRT_AttackInfo->power = spawn.Int(2);
    Launch(Calc::AngleToVelocity(spawn[0]) * moveSpeed);
    LightFuse(kFuseSeconds);
    MindTheFloor(kFloorLine);
    StartRoutine(CO_MovingMissle());
}

Routine HommingMagic2::CO_MovingMissle() {
    co_await WaitForSeconds(kStraightSeconds);
    while (true) {
        // With no enemy found, the missile holds its course and goes on looking.
        if (const Transform* target = FindTarget()) TurnToward(target->Position() + kChest);
        Cruise();
        co_await WaitForSeconds(kSteeringTick);
    }
}

const Transform* HommingMagic2::FindTarget() const {
    const auto slot = Calc::FindClosestEnemyNumberThePosition(tf->Position(), kSearchMargin);
    // The result is tested for being present, not for its value, so slot 0 counts as a target.
    return slot ? AllObjectsInfo::SCRT_EnemyList[*slot]->tf : nullptr;
}

}  // namespace game
