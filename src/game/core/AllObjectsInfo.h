#pragma once

#include <array>
#include <optional>

#include "game/enemies/Enemy.h"

namespace game {

class EnemySelecter;

/// Who is on the field. An enemy is known everywhere by its slot in these two lists.
struct AllObjectsInfo {
    // Read as AllObjectsInfo::ArrayLength, it is named as a public member may be.
    // NOLINTNEXTLINE(readability-identifier-naming)
    static constexpr int ArrayLength = 50;

    static inline std::array<Enemy, ArrayLength> enemy;
    /// None in a free slot. A corpse keeps its slot until it vanishes.
    static inline std::array<EnemySelecter*, ArrayLength> SCRT_EnemyList;

    static void Reset() {
        enemy.fill({});
        SCRT_EnemyList.fill(nullptr);
    }

    static std::optional<int> FindEmptyEnemyArrayNumber() {
        const auto free = std::ranges::find(SCRT_EnemyList, nullptr);
        if (free == SCRT_EnemyList.end()) return std::nullopt;
        return static_cast<int>(free - SCRT_EnemyList.begin());
    }
};

}  // namespace game
