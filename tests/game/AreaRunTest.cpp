/*
 * Lets a bot that cannot die play ten stages in each area, to show that no stage gets stuck. The
 * bot acts until the level number moves on or its glances run out, and a failure lists the enemies
 * still alive with their places and states.
 */
#include <fmt/core.h>

#include "GameTest.h"
#include "drive/bot/Bot.h"
#include "game/core/LevelController.h"
#include "game/enemies/TypeOfEnemy.h"

namespace game {
namespace {

std::string Survivors() {
    std::string list = fmt::format("hero at {}", Player::instance->Position().x);
    for (int slot = 0; slot < AllObjectsInfo::ArrayLength; ++slot) {
        const Enemy& enemy = AllObjectsInfo::enemy[slot];
        if (!enemy.IsAlive()) continue;
        list += fmt::format("; {} at ({}, {}) in {}", enemy.objName, enemy.pos.x, enemy.pos.y,
                            AllObjectsInfo::SCRT_EnemyList[slot]->Fighter()->at->StateName());
    }
    return list;
}

class AreaRunTest : public GameTest, public testing::WithParamInterface<int> {};

// A stage waits for an empty field, so one enemy who froze out of reach would hold it up for ever.
TEST_P(AreaRunTest, AnImmortalBotGetsThroughTenStages) {
    constexpr int kMostGlancesAStage = 2000;
    const int area = GetParam();
    // Six weapon numbers belong to each step of area: area 1 gives 1, area 2 gives 7 and area 10
    // gives 55.
    const int sword = 1 + 6 * (area - 1);
    Saved::currentUnlockedWeaponNumber.Set(sword);
    Saved::selectedWeaponID.Set(sword);
    Saved::nopickup.Set(1);
    PlayArea(area);
    drive::SetImmortal(true);

    drive::Bot bot(*this);
    // A reference, not a copy, so the loop below sees the level change while the bot acts.
    const int& level = LevelController::instance->level;
    for (int stage = 1; stage <= 10; ++stage) {
        for (int glance = 0; glance < kMostGlancesAStage && level == stage; ++glance) bot.Act();
        // The level must be exactly one higher. Survivors is called only when this fails.
        ASSERT_EQ(level, stage + 1) << Survivors();
    }
}

// The end of Range is left out, so the areas are 1 to 10.
INSTANTIATE_TEST_SUITE_P(, AreaRunTest, testing::Range(1, 11), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
