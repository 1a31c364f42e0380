/*
 * Launches a missile sideways, lets it fly straight for a moment and then has it chase its target
 * until the fuse ends.
 */
#include "game/attacks/HommingMagic1.h"

#include "game/core/Audio.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/YieldInstructionCache.h"

namespace game {
namespace {

// For a speed factor of 1.
constexpr float kLaunchSpeed = 50;
constexpr float kThrust = 1000;
constexpr float kTurnRate = 2;

// In the first challenges a missile gives up early.
float FuseSeconds() {
    constexpr int kGentleLevels = 3;
    const int level = HiddenLevelController::instance->hiddenLevel;
    // Levels 0, 1 and 2 give 0.5, 1 and 1.5 seconds; from level 3 on it is 4.
    return level < kGentleLevels ? 0.5f * static_cast<float>(level + 1) : 4;
}

}  // namespace

void HommingMagic1::Init(const Spawn& spawn) {
    const float factor = spawn[0];
    // The sign only picks the side of the launch. A negative thrust would fly the missile
    // backward, and a negative turn rate would be clamped to no turn at all.
    speed_ = kThrust * std::abs(factor);
    rotationSpeed_ = kTurnRate * std::abs(factor);
    SCRT_AttackInfo->power = spawn.Int(1);
    Launch({kLaunchSpeed * factor, 0});
    StartRoutine(MovingMissle(spawn.target));
    LightFuse(FuseSeconds());
    Audio::Play(Sfx::Launch);
}

Routine HommingMagic1::MovingMissle(Ref<Transform> target) {
    co_await WaitForSeconds(kStraightSeconds);
    co_await Chase(target);
}

}  // namespace game
