/*
 * Reads the stages of all areas from one table and hands out those of the area asked for. An area
 * is a list of stages, a stage is a list of entries, and an entry gives a foe, an amount and a
 * delay, in that order.
 */
#include "game/core/data/AllAreasInfo.h"

#include "engine/data/Assets.h"
#include "game/Game.h"
#include "game/core/data/Counts.h"

namespace game {
namespace {

constexpr const char* kFile = "tuning/waves.toml";

using Schedule = std::vector<EnemySpawnProgress>;

Foe ReadFoe(const Data& name) {
    using enum Foe;
    // The cloak's boss, the gem bosses and `Enemy109` have no name here, so the table cannot send
    // them in.
    return name.OneOf<Foe>({
        {"grunt", Grunt},
        {"thug", Thug},
        {"swordsman", Swordsman},
        {"shieldman", Shieldman},
        {"bowman", Bowman},
        {"sword-leaper", SwordLeaper},
        {"axe-leaper", AxeLeaper},
        {"hammer-leaper", HammerLeaper},
        {"spear-leaper", SpearLeaper},
        {"archer", Archer},
        {"mage", Mage},
        {"brawler", Brawler},
        {"cloaked-sword", CloakedSword},
        {"cloaked-axe", CloakedAxe},
        {"cloaked-hammer", CloakedHammer},
        {"cloaked-spear", CloakedSpear},
        {"cloaked-archer", CloakedArcher},
        {"cloaked-brawler", CloakedBrawler},
        {"cloaked-mage", CloakedMage},
        {"bracers-boss", BracersBoss},
        {"boots-boss", BootsBoss},
        {"helm-boss", HelmBoss},
    });
}

std::optional<float> ReadDelay(const Data& delay) {
    if (delay.IsText() && delay.Text() == "clear") return std::nullopt;
    return delay.Float();
}

Schedule ReadSchedule(const Data& stages) {
    if (stages.Items().empty()) stages.Fail("must list a stage");
    Schedule schedule;
    for (const Data& stage : stages.Items()) {
        auto& entries = schedule.emplace_back().entries;
        for (const Data& entry : stage.Items()) {
            // An entry of "bowman", 2 and 1.5 means two bowmen, with 1.5 seconds after each;
            // "clear" in the third place leaves the delay empty.
            entries.push_back({ReadFoe(entry.At(0)), entry.At(1).Int(), ReadDelay(entry.At(2))});
        }
    }
    return schedule;
}

std::vector<Schedule> ReadSchedules() {
    const Data file = Assets::ReadTable(kFile);
    std::vector<Schedule> schedules;
    schedules.reserve(kAreaCount);
    for (int area = 0; area < kAreaCount; ++area) schedules.push_back(ReadSchedule(file["areas"].At(area)["stages"]));
    return schedules;
}

}  // namespace

std::span<const EnemySpawnProgress> AllAreasInfo::SetEnemiesOfTheArea(int number) {
    const auto& schedules = Assets::Shared<std::vector<Schedule>>(kFile, ReadSchedules);
    // Areas count from 1 and the list from 0, so area 3 is at index 2, while 0, which the title
    // can have, falls back to the first. The span views the shared table and must not outlive it.
    return schedules[number >= 1 && number <= kAreaCount ? number - 1 : 0];
}

}  // namespace game
