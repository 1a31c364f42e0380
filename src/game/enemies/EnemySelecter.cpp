/*
 * Looks up the object's script and fighter once, in Awake. Without a fighter, the stun reads as 0
 * and setting it does nothing.
 */
#include "game/enemies/EnemySelecter.h"

#include "game/enemies/TypeOfEnemy.h"

namespace game {

void EnemySelecter::Awake() {
    script_ = Object().Get<EnemyScript>();
    fighter_ = Object().Get<TypeOfEnemy>();
}

float EnemySelecter::GetFreezingTime() const {
    return fighter_ ? fighter_->freezingTime : 0;
}

void EnemySelecter::SetFreezingTime(float time) {
    if (fighter_) fighter_->SetFreezingTIme(time);
}

}  // namespace game
