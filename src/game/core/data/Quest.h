#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/core/WeaponFamily.h"

namespace game {

/// In the order of their numbers in the save, their pictures and assets/tuning/quests.toml.
enum class QuestKind {
    Die,
    KillCommon,
    KillBosses,
    KillSwordBosses,
    KillAxeBosses,
    KillBowBosses,
    KillSpearBosses,
    KillHammerBosses,
    BombCommon,
    BombBosses,
    DieByBomb,
};

struct Quest {
    /// A translation key.
    std::string questName;
    /// The target of a player who is rich in gems. The others get a share of it.
    int maxAmount = 1;
};

/// By kind.
std::span<const Quest> QuestList();

struct Death {
    /// "Player", or the name of a pooled enemy, such as "Enemy10(Clone)".
    std::string_view objName;
    WeaponFamily held;
    WeaponFamily killedBy;
};

bool CountsToward(QuestKind kind, const Death& death);

}  // namespace game
