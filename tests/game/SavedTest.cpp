#include "GameTest.h"
#include "engine/system/Store.h"
#include "game/core/GM.h"

namespace game {
namespace {

using SavedTest = GameTest;

TEST_F(SavedTest, BringsWhatIsOutOfRangeIntoItAndLeavesTheSaveAlone) {
    Store::SetInt("selectedHelmID", 21);
    Store::SetInt("kindOfQuest1", -4);
    Store::SetInt("AdsTimer", -5);

    EXPECT_EQ(Saved::selectedHelmID.Get(), 20);
    EXPECT_EQ(Saved::KindOfQuest(1).Get(), 0);
    EXPECT_EQ(Saved::AdsTimer.Get(), -5);
    EXPECT_EQ(Store::GetInt("selectedHelmID"), 21);
}

TEST_F(SavedTest, ASumStopsAtTheTop) {
    Store::SetInt("playerGem", INT_MAX);
    GM::AddGem(5);
    Saved::playerGem.Add(INT_MAX);
    EXPECT_EQ(Saved::playerGem.Get(), SavedNumber::kLargestTally);
}

TEST_F(SavedTest, FindsNumbersByKey) {
    Saved::AreaScore(19).Set(700);
    EXPECT_EQ(Saved::FindNumber("area19_highestScore")->Get(), 700);
    EXPECT_EQ(Saved::FindNumber("currentUnlockedAreaNumber")->max, 9);
    EXPECT_EQ(Saved::FindNumber("localgpgsID"), nullptr);
}

class BrokenSaveTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(BrokenSaveTest, TheGameStillPlays) {
    for (const char* key :
         {"playerGem", "highestScore", "currentClearedGemBoss", "currentGemCountForGemBoss", "selectedAreaID",
          "currentUnlockedAreaNumber", "kindOfQuest0", "amountOfQuest0", "maxAmountOfQuest0"}) {
        Store::SetInt(key, GetParam());
    }
    for (const std::string gear : {"Weapon", "Helm", "Bracers", "Boots", "Cloak"}) {
        Store::SetInt("selected" + gear + "ID", GetParam());
        Store::SetInt("currentUnlocked" + gear + "Number", GetParam());
    }
    PlayArea();
    Wait(3);
    EXPECT_TRUE(GM::instance->playerIsActive);
}

INSTANTIATE_TEST_SUITE_P(Extremes, BrokenSaveTest, testing::Values(INT_MIN, INT_MAX));

}  // namespace
}  // namespace game
