/*
 * Turns the quest table into a list of quests and decides which deaths advance which quest. A
 * death arrives as an object name with two weapon families: the name is first reduced to an enemy
 * number, and a few flags drawn from it then answer for each kind. One death can count toward
 * several kinds at once, so the caller has to ask about each kind separately.
 */
#include "game/core/data/Quest.h"

#include <charconv>
#include <vector>

#include "engine/data/Assets.h"
#include "game/Game.h"
#include "game/core/data/Counts.h"

namespace game {
namespace {

constexpr const char* kFile = "tuning/quests.toml";
constexpr int kNoEnemy = -1;

std::vector<Quest> ReadQuests() {
    const Data file = Assets::ReadTable(kFile);
    std::vector<Quest> quests;
    for (int kind = 0; kind < kQuestKindCount; ++kind) {
        const Data& row = file["quests"].At(kind);
        // Rejecting a target below 1 here means that no quest in the list can start out already
        // fulfilled.
        if (row["target"].Int() < 1) row["target"].Fail("must be at least 1");
        quests.push_back({row["name"].Text(), row["target"].Int()});
    }
    return quests;
}

/// The N of "EnemyN(Clone)".
int EnemyNumberIn(std::string_view name) {
    constexpr std::string_view kPrefix = "Enemy";
    if (!name.starts_with(kPrefix)) return kNoEnemy;
    int number = kNoEnemy;
    const char* end = name.data() + name.size();
    // Without digits, or with a number too large for an int, from_chars leaves `number` at
    // kNoEnemy. "Enemy10(Clone)" gives 10, while a bare "Enemy10" fails the suffix test below.
    const char* rest = std::from_chars(name.data() + kPrefix.size(), end, number).ptr;
    return std::string_view(rest, end) == "(Clone)" ? number : kNoEnemy;
}

}  // namespace

std::span<const Quest> QuestList() {
    return Assets::Shared<std::vector<Quest>>(kFile, ReadQuests);
}

bool CountsToward(QuestKind kind, const Death& death) {
    const int enemy = EnemyNumberIn(death.objName);
    const bool hero = death.objName == "Player";
    const bool common = enemy == 0 || enemy == 1 || enemy == 2 || enemy == 5 || enemy == 9;
    const bool boss = (enemy >= 10 && enemy <= 19) || (enemy >= 100 && enemy <= 109);
    // Enemy10 holding an axe and killed by a bomb counts for KillBosses, KillAxeBosses and
    // BombBosses together.
    const bool bombed = death.killedBy == WeaponFamily::Bomb;
    // Enemy10 comes with any of four weapons; every other boss is known by its own.
    const auto leaperWith = [&](WeaponFamily family) { return enemy == 10 && death.held == family; };

    switch (kind) {
        using enum QuestKind;
        case Die: return hero;
        case KillCommon: return common;
        case KillBosses: return boss;
        case KillSwordBosses: return leaperWith(WeaponFamily::Sword) || enemy == 14;
        case KillAxeBosses: return leaperWith(WeaponFamily::Axe) || enemy == 15;
        case KillBowBosses: return enemy == 11 || enemy == 18;
        case KillSpearBosses: return leaperWith(WeaponFamily::Spear) || enemy == 17 || enemy == 103;
        case KillHammerBosses: return leaperWith(WeaponFamily::Hammer) || enemy == 16;
        case BombCommon: return bombed && common;
        case BombBosses: return bombed && boss;
        case DieByBomb: return bombed && hero;
    }
    // Reached only by a value that names no kind, such as a bad number cast to QuestKind.
    return false;
}

}  // namespace game
