/*
 * Puts out-of-range, mistyped and huge values straight into the Store by key, then checks what the
 * game makes of them through Saved, whose numbers bring a value into range as it is read. EveryKey
 * holds a second list of the stored keys, apart from Saved::Keys. One test holds the two lists
 * against each other, and BrokenSaveTest fills each key on it with one bad value before playing an
 * area and a boss. A new key therefore has to be added here as well as to Saved.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "GameTest.h"
#include "engine/system/Store.h"
#include "game/core/GM.h"
#include "game/core/data/Counts.h"

namespace game {
namespace {

using SavedTest = GameTest;

// The helm chosen, 21, is cut to the 20 unlocked, and a quest kind of -4 is raised to 0. The
// correction is made on reading and is not written back, so the Store still holds 21 at the end.
TEST_F(SavedTest, BringsWhatIsOutOfRangeIntoItAndLeavesTheSaveAlone) {
    Store::SetInt("currentUnlockedHelmNumber", 20);
    Store::SetInt("selectedHelmID", 21);
    Store::SetInt("kindOfQuest1", -4);
    Store::SetInt("AdsTimer", -5);

    EXPECT_EQ(Saved::selectedHelmID.Get(), 20);
    EXPECT_EQ(Saved::KindOfQuest(1).Get(), 0);
    // This number's range reaches below zero, so -5 is a proper value and comes back unchanged.
    EXPECT_EQ(Saved::AdsTimer.Get(), -5);
    EXPECT_EQ(Store::GetInt("selectedHelmID"), 21);
}

// A save of another program, or a merge of two machines' progress, may hold a choice of something still locked.
TEST_F(SavedTest, ThePieceChosenIsNeverOneStillLocked) {
    // Each choice is paired with the count that bounds it from above.
    const std::pair<SavedNumber, SavedNumber> pieces[] = {
        {Saved::currentUnlockedWeaponNumber, Saved::selectedWeaponID},
        {Saved::currentUnlockedHelmNumber, Saved::selectedHelmID},
        {Saved::currentUnlockedBracersNumber, Saved::selectedBracersID},
        {Saved::currentUnlockedBootsNumber, Saved::selectedBootsID},
        {Saved::currentUnlockedCloakNumber, Saved::selectedCloakID},
    };
    for (const auto& [unlocked, chosen] : pieces) {
        SCOPED_TRACE(chosen.key);
        Store::SetInt(chosen.key, 5000);
        Store::SetInt(unlocked.key, 1);
        // The choice stays stored as 5000 while its limit changes beneath it: the smaller of 5000
        // and 1 is read.
        EXPECT_EQ(chosen.Get(), 1);
        Store::SetInt(unlocked.key, -7);
        // An unlocked count of -7 itself reads as 0, so the choice falls to 0 and not to a
        // negative index.
        EXPECT_EQ(chosen.Get(), 0);
        Store::SetInt(unlocked.key, 5000);
        // With both at 5000 the count no longer limits anything, and the choice's own max does.
        EXPECT_EQ(chosen.Get(), chosen.max);
        Store::SetInt(chosen.key, 2);
        // A choice within its limit is left as it is.
        EXPECT_EQ(chosen.Get(), 2);
    }
}

// A plain int addition to INT_MAX would overflow, which is undefined in C++. Both ways of adding,
// by GM and by the number itself, have to stop at kLargestTally.
TEST_F(SavedTest, ASumStopsAtTheTop) {
    Store::SetInt("playerGem", INT_MAX);
    GM::AddGem(5);
    Saved::playerGem.Add(INT_MAX);
    EXPECT_EQ(Saved::playerGem.Get(), SavedNumber::kLargestTally);
}

// Area scores are keyed by their index from 0, so 19 gives "area19_highestScore". The account id
// is kept as text, so no number is found under its key and the result is null.
TEST_F(SavedTest, FindsNumbersByKey) {
    Saved::AreaScore(19).Set(700);
    EXPECT_EQ(Saved::FindNumber("area19_highestScore")->Get(), 700);
    EXPECT_EQ(Saved::FindNumber("currentUnlockedAreaNumber")->max, 9);
    EXPECT_EQ(Saved::FindNumber("localgpgsID"), nullptr);
}

/// Every key that the game keeps.
std::vector<std::string> EveryKey() {
    std::vector<std::string> keys{"playerGem",
                                  "playerGemBackup",
                                  "highestScore",
                                  "firstPlay",
                                  "rematchingPlayerCloak",
                                  "currentGemCountForGemBoss",
                                  "currentClearedGemBoss",
                                  "questsCleared",
                                  "enemiesKilled",
                                  "deaths",
                                  "slowMotionOff",
                                  "nopickup",
                                  "forAdult",
                                  "NoGPGS",
                                  "requestRatingShowed",
                                  "AdsTimer",
                                  "rewardAdCoolTime",
                                  "getRewardItemTime",
                                  "masterSwitch",
                                  "musicSwitch",
                                  "language",
                                  "MasterVol",
                                  "MusicVol",
                                  "SfxVol",
                                  "localgpgsID",
                                  "uid",
                                  "screenRatio"};
    // The loop variable is a std::string, not a pointer to characters, so that + joins the parts:
    // "selected" + "Helm" + "ID".
    for (const std::string gear : {"Area", "Weapon", "Helm", "Bracers", "Boots", "Cloak"}) {
        keys.push_back("selected" + gear + "ID");
        keys.push_back("currentUnlocked" + gear + "Number");
    }
    for (const std::string circle : {"Equip", "Cloak", "Helm", "Bracers", "Boots", "GemBoss"}) {
        keys.push_back("showConcentrationCircleForUI_" + circle);
    }
    for (int area = 0; area < Saved::kAreaScoreCount; ++area) keys.emplace_back(Saved::AreaScore(area).key);
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        for (const SavedNumber number :
             {Saved::KindOfQuest(slot), Saved::AmountOfQuest(slot), Saved::MaxAmountOfQuest(slot)}) {
            keys.emplace_back(number.key);
        }
    }
    return keys;
}

// A save is read for these keys alone: any other would lose its value at every start.
TEST_F(SavedTest, ASaveIsReadForEveryKeyThatTheGameKeeps) {
    // The order does not matter, but a key that is missing, surplus or listed twice on either side
    // fails.
    EXPECT_THAT(Saved::Keys(), testing::UnorderedElementsAreArray(EveryKey()));
}

class BrokenSaveTest : public GameTest, public testing::WithParamInterface<Store::Value> {};

// Every key at once holds the value, of whatever type, and a game is played to its end and its gems are paid.
TEST_P(BrokenSaveTest, TheGameStillPlaysToTheEnd) {
    // Set stores the value with its own type, so a number's key may now hold text or a float, and
    // a text's key a number.
    for (const std::string& key : EveryKey()) Store::instance->Set(key, GetParam());
    PlayArea(2);
    Wait(3);
    EXPECT_TRUE(GM::instance->playerIsActive);
    // Gives the result screen something to pay, so that adding to a broken gem count is tried too.
    GM::instance->gemAmountInThisGame = 5;
    // The best armour would take many blows.
    std::ranges::fill(Player::instance->defenceHpList, 0.f);
    DealTheLastBlow();
    EXPECT_TRUE(WaitUntil([] { return CanPress("ResultExit"); }, 30));
    Press("ResultExit");
    Wait(3);
    PlayBoss(200);
    Wait(3);
    EXPECT_TRUE(GM::instance->playerIsActive);
    const std::vector<std::string> read = Saved::Keys();
    // Playing may have stored further keys. Each key now in the Store must be in Saved::Keys
    // exactly once.
    for (const auto& [key, value] : Store::All()) EXPECT_EQ(std::ranges::count(read, key), 1) << key << " is not read";
}

// The values cover both ends of int, a fraction, a float far below any int, digits and other words
// as text, and a text of 100,000 characters.
INSTANTIATE_TEST_SUITE_P(Extremes, BrokenSaveTest,
                         testing::Values(Store::Value(INT_MIN), Store::Value(INT_MAX), Store::Value(-1),
                                         Store::Value(3.5f), Store::Value(-std::numeric_limits<float>::max()),
                                         Store::Value("2147483647"), Store::Value("NaN"), Store::Value(""),
                                         Store::Value(std::string(100'000, 'x'))));

}  // namespace
}  // namespace game
