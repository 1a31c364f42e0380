#pragma once

#include <string>

#include "game/core/Layers.h"

namespace game {

/// What a hit does besides its damage. Shots carry it among their spawn values.
enum class ZoneKind { Plain, Shock, Lightning, Freezing };

constexpr Tag TagOf(ZoneKind kind) {
    switch (kind) {
        case ZoneKind::Shock: return Tags::ShockStunZone;
        case ZoneKind::Lightning: return Tags::LightingStunZone;
        case ZoneKind::Freezing: return Tags::FreezingZone;
        default: return Tags::AttackZone;
    }
}

/// A weapon's or a shield's entry in the catalogue.
struct WeaponStats {
    /// A translation key.
    std::string equipName;
    /// The label of its family, shown as it is.
    std::string equipType;
    /// The gem total at which it unlocks.
    int price = 0;
    int attackPower = 0;
    /// What a shield can still take.
    int defencePower = 0;
    int attackRangeWidth = 0;
    int attackRangeHeight = 0;
    ZoneKind kindOfSpecialEffect = ZoneKind::Plain;
    /// Of a stun, in percent, and its length in seconds.
    float chance = 0;
    float time = 0;

    bool IsShield() const { return equipType == "Shield"; }
};

}  // namespace game
