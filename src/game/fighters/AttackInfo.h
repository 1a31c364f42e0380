#pragma once

#include "game/Game.h"
#include "game/core/WeaponFamily.h"

namespace game {

/// The record of an attack. It sits beside the attack's collider, whose tag says what else the hit does.
class AttackInfo : public Component {
public:
    WeaponFamily kindOfWeapon = WeaponFamily::BareHands;
    int power = 0;
    /// The knock-back.
    Vec2 force;
    /// Of a stun: its length in seconds, and its chance in percent.
    float time = 0;
    float chance = 0;
};

}  // namespace game
