#include "game/core/Audio.h"
#include "game/core/TouchEvent.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

/// By weapon family. The hero skips the wind-up that an enemy plays slowly.
constexpr float attackStartTimeList[] = {0.15f, 0.07f, 0.07f, 0, 0.05f, 0.35f, 0.12f};

constexpr float kSwipeSpeed = 100;

}  // namespace

void Player::Attack() {
    if (attackingNow) return;
    attackingNow = true;
    const Kolvarin::State blow = ChooseAttack();
    ShowAttackZone(Zone::BoxCol);
    at->Play(blow, attackStartTimeList[static_cast<int>(GetKindOfWeaponNumber())]);
}

void Player::SwipeAttack() {
    currentOnTheFloorFlag = false;
    BasicSwipeAttack();
    attackingNow = true;
}

void Player::BasicSwipeAttack() {
    const Vec2 direction = TouchEvent::instance->SwipeDirection();
    velocityForSwipeAttack = direction * kSwipeSpeed;
    at->Play(Kolvarin::SwipeAttack, 0);
    FaceRight(direction.x >= 0);
    ShowAttackZone(Zone::CircleCol);
    Audio::Play(Sfx::Swipe);
}

}  // namespace game
