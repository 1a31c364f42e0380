#pragma once

#include <optional>
#include <span>
#include <vector>

namespace game {

/// Whom the stages can send in. Among the common enemies, a higher number is also a rarer one.
enum class Foe {
    Grunt,
    Thug,
    Swordsman,
    Shieldman,
    Bowman,

    SwordLeaper = 50,
    AxeLeaper,
    HammerLeaper,
    SpearLeaper,
    Archer,
    Mage,
    Brawler,
    CloakedSword,
    CloakedAxe,
    CloakedHammer,
    CloakedSpear,
    CloakedArcher,
    CloakedBrawler,
    CloakedMage,

    CloakBoss = 100,
    BracersBoss,
    BootsBoss,
    HelmBoss,
    GemBoss1,
    GemBoss2,
    GemBoss3,
    GemBoss4,
    GemBoss5,
    Enemy109,
};

constexpr bool IsCommon(Foe foe) {
    return foe < Foe::SwordLeaper;
}

/// One stage of an area.
struct EnemySpawnProgress {
    struct Entry {
        Foe kind;
        int amount;
        /// Seconds to wait after each of them. Without it, the wait is for an empty field.
        std::optional<float> delay;
    };

    std::vector<Entry> entries;
};

class AllAreasInfo {
public:
    /// The area being played, from 1. It is 0 on the title when none but the first was last chosen.
    static inline int areaNumber = 0;

    /// The stages of an area. A number that names no area gives those of the first.
    static std::span<const EnemySpawnProgress> SetEnemiesOfTheArea(int number);
};

}  // namespace game
