/*
 * Tests the cloud record, the leaderboard, reward videos, analytics and failed sign-ins against
 * services kept in a temporary folder. The CloudRecord tests work on the record's text and the
 * stored values alone. The others make a Machine from a folder, a name and an account: the name
 * picks the local save, and the folder carries what an account shares between machines. Local
 * values are set before Begin, which signs in and merges, and EndAGame then stores a score and
 * gems. Saved and the instances are global, so each Machine's block ends before the next Machine
 * is made.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "GameTest.h"
#include "Machine.h"
#include "ReadOnly.h"
#include "TemporaryFolder.h"
#include "engine/system/GameServices.h"
#include "engine/system/Store.h"
#include "game/core/Palette.h"
#include "game/fighters/Player.h"
#include "game/screens/CanvasList.h"
#include "game/screens/ComboText.h"
#include "game/screens/DeadScreenForHiddenBoss.h"
#include "game/screens/ResultScreen.h"
#include "game/services/AdCard.h"
#include "game/services/CloudRecord.h"
#include "game/services/GPGS.h"
#include "game/services/ServiceBoard.h"
#include "platform/AnalyticsFile.h"
#include "platform/NoticeBanner.h"
#include "platform/Sqlite.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The record's fields

TEST(CloudRecordOrder, FollowsTheSaveNamesWithTheAreasLast) {
    // A record holds values by position, without names. Moving an entry would make records already
    // written be read into the wrong keys. The areas start at 15, so area 19 is at 15 + 19 = 34.
    EXPECT_EQ(CloudRecord::saveNameList[12], "localgpgsID");
    EXPECT_EQ(CloudRecord::saveNameList[14], "slowMotionOff");
    EXPECT_EQ(CloudRecord::saveNameList[15], "area0_highestScore");
    EXPECT_EQ(CloudRecord::saveNameList[34], "area19_highestScore");
}

// The constructor's values are the local side of each merge, and Record makes the other side.
class CloudRecordTest : public GameTest {
protected:
    /// 50 gems with a backup of 50, weapons up to 5, the third area's best 800, and this account.
    CloudRecordTest() {
        // Gems and backup are set together because a merge compares the record with both.
        Saved::playerGem.Set(50);
        Saved::playerGemBackup.Set(50);
        Saved::currentUnlockedWeaponNumber.Set(5);
        Saved::currentUnlockedCloakNumber.Set(2);
        Saved::AreaScore(2).Set(800);
        Saved::localgpgsID.Set("ann");
    }

    /// A record of 35 fields: these first, then zeros, with the id in its place.
    static std::string Record(std::vector<std::string> first, std::string_view id = "ann") {
        // Padding comes first and the id second, so that the id replaces whatever stands at index
        // 12. A list longer than the record would be cut.
        first.resize(CloudRecord::saveNameList.size(), "0");
        first[12] = id;
        std::string record;
        // The comma is left out while the record is still empty, so the first field must hold some
        // text.
        for (const std::string& field : first) record += (record.empty() ? "" : ",") + field;
        return record;
    }
};

// Expects 35 fields: 18 written out up to area 2, 16 zeros for areas 3 to 18, and a last one for
// area 19. The raw -12 gems and the score of -5 both come out as 0. The id is text and keeps its
// leading zeros, and the backup of 50 is not part of the record.
TEST_F(CloudRecordTest, IsTheStoredValuesAsDigitsWithTheAccountInItsPlace) {
    Saved::currentUnlockedWeaponNumber.Set(3);
    Saved::localgpgsID.Set("007");
    Saved::AreaScore(1).Set(700);
    Saved::AreaScore(19).Set(-5);
    Store::SetInt("playerGem", -12);
    std::string expected = "0,3,2,0,0,0,0,0,0,0,0,0,007,0,0,0,700,800";
    for (int area = 3; area < 19; ++area) expected += ",0";
    EXPECT_EQ(CloudRecord::Build(), expected + ",0") << "each number as the game reads it";
}

// Gems decide whether a record is taken at all, and an equal count is not enough: against 50 and
// 50, only 51 merges. Once merged, the other fields follow, as the 9 weapons show.
TEST_F(CloudRecordTest, MergesOnlyMoreGemsThanBothTheStoredAndTheBackup) {
    const std::pair<int, bool> cases[] = {{50, false}, {49, false}, {51, true}};
    for (const auto& [gems, merged] : cases) {
        EXPECT_EQ(CloudRecord::LoadFromString(Record({std::to_string(gems), "9"}), false), merged) << gems;
    }
    EXPECT_EQ(Saved::currentUnlockedWeaponNumber.Get(), 9);

    // Separates the two limits: 150 is more than the 50 stored but less than the backup of 200, so
    // it is refused.
    Saved::playerGem.Set(50);
    Saved::playerGemBackup.Set(200);
    EXPECT_FALSE(CloudRecord::LoadFromString(Record({"150"}), false)) << "below the backup";
    EXPECT_EQ(Saved::playerGem.Get(), 50);
}

// The second argument says whether the account has changed. With false the larger value wins:
// weapons stay at 5 against 2, cloaks rise from 2 to 4. With true the record replaces what is
// stored, so weapons fall to 2, cloaks to 1 and the area's 800 to 0.
TEST_F(CloudRecordTest, RaisesEachValueButLowersOnlyForAnotherAccount) {
    ASSERT_TRUE(CloudRecord::LoadFromString(Record({"60", "2", "4"}), false));
    EXPECT_EQ(Saved::playerGem.Get(), 60);
    EXPECT_EQ(Saved::currentUnlockedWeaponNumber.Get(), 5);
    EXPECT_EQ(Saved::currentUnlockedCloakNumber.Get(), 4);
    EXPECT_EQ(Saved::AreaScore(2).Get(), 800);

    ASSERT_TRUE(CloudRecord::LoadFromString(Record({"61", "2", "1"}, "bob"), true));
    EXPECT_EQ(Saved::currentUnlockedWeaponNumber.Get(), 2);
    EXPECT_EQ(Saved::currentUnlockedCloakNumber.Get(), 1);
    EXPECT_EQ(Saved::AreaScore(2).Get(), 0);
}

// Each bad field is passed over by itself, and the good ones around it still merge. Whole numbers
// beyond a key's range are a different case: 4000000000 is taken and cut to firstPlay's max, while
// a number of 20 digits is dropped altogether.
TEST_F(CloudRecordTest, TakesEachFieldAsItsKeyHoldsItAndPassesOverWhatDoesNotFit) {
    std::vector<std::string> fields{"60", "x", "1e3", " 7", "-3", "99999999999999999999", "4000000000"};
    // Fills the record to its 35 fields first, so that the 777 added below is a 36th, for which
    // there is no key.
    fields.resize(35, "0");
    fields[12] = "12345";
    fields[34] = "900";
    fields.push_back("777");
    std::string record;
    for (const std::string& field : fields) record += (record.empty() ? "" : ",") + field;

    ASSERT_TRUE(CloudRecord::LoadFromString(record, false));
    EXPECT_EQ(Saved::currentUnlockedWeaponNumber.Get(), 5) << "text under a number's key";
    EXPECT_EQ(Saved::currentUnlockedCloakNumber.Get(), 2) << "not a whole number";
    EXPECT_EQ(Saved::currentUnlockedHelmNumber.Get(), 0) << "a space before the digits";
    EXPECT_EQ(Store::GetInt("currentUnlockedBracersNumber"), 0) << "a negative count";
    EXPECT_EQ(Saved::currentUnlockedBootsNumber.Get(), 0) << "too long for any number";
    EXPECT_EQ(Store::GetInt("firstPlay"), Saved::firstPlay.max) << "brought into its range";
    EXPECT_EQ(Saved::localgpgsID.Get(), "ann") << "the one who signed in";
    EXPECT_EQ(Store::GetInt("localgpgsID"), 0) << "nor is an id of digits taken for a number";
    EXPECT_EQ(Saved::AreaScore(19).Get(), 900) << "the 35th field";
}

// The first field has to be digits and nothing else: "60x" and "+60" are refused whole, though
// their numbers would beat the stored 50. Passing true shows that such a record does not wipe
// anything either, even for a changed account.
TEST_F(CloudRecordTest, ARecordWithoutGemsFirstMergesNothing) {
    for (const std::string& record :
         std::vector<std::string>{"", ",", "abc,1,2", "\xff\xfe\x01", "60x,9", Record({"+60", "9"})}) {
        EXPECT_FALSE(CloudRecord::LoadFromString(record, true)) << record;
    }
    EXPECT_EQ(Saved::playerGem.Get(), 50);
    EXPECT_EQ(Saved::currentUnlockedWeaponNumber.Get(), 5);
    // Fields beyond the end of a short record count as absent, not as zero, so the area's 800
    // stays.
    EXPECT_TRUE(CloudRecord::LoadFromString("60,9", false)) << "a short record merges what it has";
    EXPECT_EQ(Saved::currentUnlockedWeaponNumber.Get(), 9);
    EXPECT_EQ(Saved::AreaScore(2).Get(), 800);
}

// The game on several machines, or under several accounts

TEST(Services, ProgressMadeOnOneMachineFollowsTheAccountToAnother) {
    // Declared before the machines, so that the folder outlives both of them.
    const TemporaryFolder folder;
    {
        Machine home(folder, "home", "ann");
        home.Begin();
        EXPECT_EQ(Machine::Rank(), "-") << "signed in, with no score yet";
        // A score of 700 and 4 gems. The game is played in the area with index 1, which the
        // analytics call level 2.
        home.EndAGame(700, 4);
        EXPECT_EQ(Machine::Rank(), "1");
        EXPECT_THAT(home.Events(), HasSubstr(R"("event":"game_over","level":2,"data":{"score":700,"character":)"));
    }
    Machine away(folder, "away", "ann");
    // Set before the sign-in, so that the merge finds a local score that the record does not have.
    Saved::AreaScore(4).Set(300);
    away.Begin();
    EXPECT_EQ(Saved::playerGem.Get(), 4);
    EXPECT_EQ(Saved::AreaScore(1).Get(), 700);
    EXPECT_EQ(Saved::AreaScore(4).Get(), 300) << "what only this machine had stays";
    EXPECT_EQ(Saved::highestScore.Get(), 700) << "from the leaderboard";
    EXPECT_EQ(Machine::ShownBest(), "700");
    EXPECT_EQ(Saved::localgpgsID.Get(), "ann");
    EXPECT_EQ(Machine::Rank(), "1");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Each block opens the same machine's save under a different account. The id kept in the save
// shows the change: gems, best score and area scores are wiped, then the new account's own record
// and board entry are merged. Ann thus gets back 6 gems and 900, not Bob's 2 gems and 1500.
TEST(Services, AnotherAccountGetsTheWipeAndEachChangeOfAccountIsNoticed) {
    const TemporaryFolder folder;
    {
        Machine home(folder, "home", "ann");
        Saved::currentUnlockedCloakNumber.Set(3);
        home.Begin();
        home.EndAGame(900, 6);
    }
    {
        Machine home(folder, "home", "bob");
        home.Begin();
        EXPECT_EQ(Saved::playerGem.Get(), 0);
        EXPECT_EQ(Saved::highestScore.Get(), 0);
        EXPECT_EQ(Saved::AreaScore(1).Get(), 0);
        EXPECT_EQ(Machine::ShownBest(), "0");
        EXPECT_EQ(Saved::currentUnlockedCloakNumber.Get(), 3) << "unlocks are not wiped";
        EXPECT_EQ(Saved::localgpgsID.Get(), "bob") << "kept, so that the next change is noticed";
        EXPECT_THAT(home.Events(), HasSubstr(R"("event":"changed_gpgsID"})"));
        home.EndAGame(1500, 2);
    }
    Machine home(folder, "home", "ann");
    home.Begin();
    EXPECT_EQ(Saved::playerGem.Get(), 6) << "Ann's own, not Bob's";
    EXPECT_EQ(Saved::AreaScore(1).Get(), 900) << "Bob's better score is wiped too";
    EXPECT_EQ(Saved::highestScore.Get(), 900);
    EXPECT_EQ(Saved::localgpgsID.Get(), "ann");
}

// Each account plays on a machine of its own, and only the folder joins them. Bob's local 500 is
// not sent when he signs in. His 600 is sent as his game ends and lands between 900 and 300.
TEST(Services, TheBoardRanksThePlayerAmongAllWhoShareTheFolder) {
    const TemporaryFolder folder;
    for (const auto& [account, score] : {std::pair{"ann", 900}, {"cid", 300}}) {
        Machine machine(folder, account, account);
        machine.Begin();
        machine.EndAGame(score, 0);
    }
    Machine bob(folder, "bob", "bob");
    Saved::highestScore.Set(500);
    bob.Begin();
    EXPECT_EQ(Saved::highestScore.Get(), 500) << "no row on the board yet";
    bob.EndAGame(600, 0);
    EXPECT_EQ(Machine::Rank(), "2");

    bob.PressAll({"Menu", "StatsTab", "LeaderboardButton"});
    const ServiceBoard& board = *GPGS::instance->leaderboard;
    ASSERT_TRUE(board.IsLive());
    // Joins a line's place, name and value into one text. A hidden line gives an empty text,
    // whatever its labels still hold.
    const auto shown = [&](int line) {
        const ServiceBoard::Line& row = board.lines[line];
        return row.object->ActiveSelf() ? row.place->text + " " + row.name->text + " " + row.value->text : "";
    };
    EXPECT_EQ(shown(0), "1 ann 900");
    EXPECT_EQ(shown(1), "2 bob 600");
    EXPECT_EQ(shown(2), "3 cid 300");
    EXPECT_EQ(shown(3), "");
    EXPECT_EQ(board.lines[1].band->color, Palette::Gold) << "his own row";
    EXPECT_NE(board.lines[0].band->color, Palette::Gold);

    // Back must close only the topmost screen; the half second lets the board go before it is
    // looked at.
    bob.Back();
    bob.Wait(0.5);
    EXPECT_FALSE(board.IsLive());
    EXPECT_TRUE(CanvasList::instance->GO_Panel_Menu->ActiveSelf()) << "only the board closed";
    bob.PressAll({"AchievementsButton"});
    EXPECT_TRUE(GPGS::instance->achievements->IsLive());
    bob.PressAll({"AchievementsBack"});
    EXPECT_FALSE(GPGS::instance->achievements->IsLive());
}

TEST(Services, AVideoThatPaidIsToldAndItsFiveGemsReachTheRecord) {
    const TemporaryFolder folder;
    const auto watchTheVideo = [](Machine& machine) {
        // The reward can be taken only once the video has run for its time, so the wait goes a
        // little past it.
        machine.Wait(AdCard::kRewardSeconds + 0.2);
        machine.Press("AdGetReward");
        machine.Wait(0.2);
    };
    {
        Machine home(folder, "home", "ann");
        Saved::currentUnlockedWeaponNumber.Set(6);
        Saved::playerGem.Set(20);
        home.Begin();
        home.PressAll({"NextItem", "GetFiveGems"});
        watchTheVideo(home);
        ASSERT_TRUE(home.WaitUntil([] { return std::ranges::count(Machine::Controls(), "GemPopupTake") > 0; }));
        // The popup is closed with Back rather than its button, and the five gems must still
        // arrive: 20 + 5 = 25.
        home.Wait(1.2);
        home.Back();
        home.Wait(1);
        EXPECT_EQ(Saved::playerGem.Get(), 25);
        EXPECT_THAT(home.Events(), HasSubstr(R"("event":"getFiveGems"})"));

        drive::StartArea(2);
        home.Wait(1);
        // The 7 gems are doubled, and the event tells 14. The machine ends before the result
        // screen is left, so neither the 7 nor the 14 are in the record that the second machine
        // reads.
        GM::instance->gemAmountInThisGame = 7;
        DealTheLastBlow();
        ASSERT_TRUE(home.WaitUntil([] { return std::ranges::count(Machine::Controls(), "GetMore") > 0; }));
        home.Press("GetMore");
        watchTheVideo(home);
        EXPECT_THAT(home.Events(), HasSubstr(R"("event":"getDoubleGemReward","data":{"gemAmountInThisGame":14}})"));
    }
    Machine away(folder, "away", "ann");
    away.Begin();
    EXPECT_EQ(Saved::playerGem.Get(), 25) << "saved as the five gems came; the game's own were never paid";
}

// The same kind of game is played on an ordinary device and on one whose id is in testDevices. The
// first writes a line, the second writes none.
TEST(Services, ATestDeviceTellsTheAnalyticsNothing) {
    const TemporaryFolder folder;
    {
        Machine played(folder, "played", "ann");
        played.Begin();
        played.EndAGame(300, 0);
        drive::StartBoss(100);
        played.Wait(1);
        DealTheLastBlow();
        EXPECT_TRUE(played.WaitUntil([] { return DeadScreenForHiddenBoss::instance->IsLive(); }));
        // Each event takes one line, so counting line ends counts events.
        EXPECT_EQ(std::ranges::count(played.Events(), '\n'), 1) << "one area game, and no line for the boss";
    }
    ServiceSettings services = SharedServices(folder, "bob");
    services.testDevices = {"machine-7"};
    Machine tested(folder, "tested", services);
    // The device's id has to be in place before Begin, where the services start.
    tested.Device().uniqueId = "machine-7";
    tested.Begin();
    tested.EndAGame(300, 0);
    EXPECT_EQ(tested.Events(), "");
}

using LeaderboardTest = GameTest;

// The board is filled to its last line with players p1 to p8. A player of rank 12 takes the place
// of p8, and p7 above him stays. When he is third already, p8 is shown again.
TEST_F(LeaderboardTest, APlayerBelowTheBestTakesTheLastLine) {
    Launch();
    ServiceBoard& board = *GPGS::instance->leaderboard;
    std::vector<GameServices::Row> top;
    for (int rank = 1; rank <= std::ssize(board.lines); ++rank) top.push_back({rank, "p" + std::to_string(rank), 1000});
    board.ShowScores(top, GameServices::Row{12, "me", 40}, "me");
    EXPECT_EQ(board.lines.back().name->text, "me");
    EXPECT_EQ(board.lines.back().place->text, "12");
    EXPECT_EQ(board.lines.back().band->color, Palette::Gold);
    EXPECT_EQ(board.lines[board.lines.size() - 2].name->text, "p7");

    // The same board is filled a second time, so the gold band of the first filling has to be
    // taken off the last line.
    board.ShowScores(top, GameServices::Row{3, "p3", 1000}, "p3");
    EXPECT_EQ(board.lines.back().name->text, "p8") << "his row is among the best already";
    EXPECT_EQ(board.lines[2].band->color, Palette::Gold);
    EXPECT_NE(board.lines.back().band->color, Palette::Gold);
    EXPECT_FALSE(board.TXT_Empty->Object().ActiveSelf());
}

// A name on the board, or a value in the settings file, may hold what reads like a tag of the game's own texts.
TEST(Services, WhatPlayersWroteIsDrawnAsItStands) {
    const TemporaryFolder folder;
    {
        // Read as tags, this name would ask for a sprite numbered 999 and for letters at nine
        // times their size.
        const std::string name = "<sprite=999><size=900%>ann";
        Machine home(folder, "home", name);
        home.Begin();
        home.EndAGame(700, 0);
        home.PressAll({"Menu", "StatsTab", "LeaderboardButton"});
        const ServiceBoard& board = *GPGS::instance->leaderboard;
        ASSERT_TRUE(board.IsLive());
        EXPECT_EQ(board.lines[0].name->text, name);
        // Drawing is the step that lays out the text, so a picture is taken and not only the
        // label's text compared.
        EXPECT_NO_THROW(home.Photograph());
        EXPECT_TRUE(board.lines[0].name->Fits()) << "not nine times its size";
    }
    fs::create_directories(folder / "noted");
    // The file must be there before the session is made. It gives text for a setting that does not
    // take it, so that the problem reported has the tag to show.
    std::ofstream(folder / "noted" / "settings.toml") << "offline = \"<sprite=999>\"\n";
    drive::Session noted({.saveFolder = folder / "noted"});
    ASSERT_TRUE(noted.SettingsProblem());
    noted.Launch();
    platform::NoticeBanner::Make().Show(*noted.SettingsProblem());
    EXPECT_NO_THROW(noted.Photograph());
}

/// Left by another machine, by a damaged sync, or by hand.
struct BrokenRecord {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* name;
    std::string content;
};

// GoogleTest calls this to print a parameter. The name alone keeps unreadable bytes and the 70,000
// characters of one record out of the output.
void PrintTo(const BrokenRecord& record, std::ostream* out) {
    *out << record.name;
}

class BrokenRecordTest : public testing::TestWithParam<BrokenRecord> {};

// The checks ask for at least the local values, not for equal ones, because some of these records
// do merge. "60,1,1" raises the gems from 50 to 60, while its 1 cloak leaves the local 2 alone. A
// game is played afterwards to show that writing works after such a read.
TEST_P(BrokenRecordTest, NeverCrashesTheGameNorLowersALocalValue) {
    const TemporaryFolder folder;
    {
        Machine other(folder, "other", "ann");
        other.Begin();
        // Planted after the sign-in, so that it replaces whatever record that machine wrote.
        other.Plant(GetParam().content);
    }
    Machine home(folder, "home", "ann");
    Saved::playerGem.Set(50);
    Saved::currentUnlockedCloakNumber.Set(2);
    Saved::AreaScore(0).Set(800);
    home.Begin();
    EXPECT_GE(Saved::playerGem.Get(), 50);
    EXPECT_GE(Saved::currentUnlockedCloakNumber.Get(), 2);
    EXPECT_GE(Saved::AreaScore(0).Get(), 800);
    EXPECT_EQ(Saved::localgpgsID.Get(), "ann");
    home.EndAGame(100, 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Several records start with more than the local 50 gems, so that they get past the gem check and
// their bad fields are reached. The garbage gives its length of 14, since its zero byte would
// otherwise end the string after two characters.
const BrokenRecord kBrokenRecords[] = {
    {"Empty", ""},
    {"Truncated", "60,1,1"},
    {"TruncatedInAField", "99,-7,x,,"},
    {"WithoutItsAccount", "70,0,0,0,0,0,0,0,0,0,0,0,,0,0,0,0"},
    {"Oversized", std::string(70'000, '9')},
    {"Garbage", std::string("\xff\xfe\x00garbage,,,\x80", 14)},
    {"OfAnotherKindAndLonger",
     "51,abc,1e9,-1,2147483648,9,9,9,9,9,9,9,eve,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,"
     "9,9,9,9,9,9,9"},
};

INSTANTIATE_TEST_SUITE_P(Records, BrokenRecordTest, testing::ValuesIn(kBrokenRecords),
                         [](const auto& record) { return std::string(record.param.name); });

// Reading still works without write access: the second machine gets the 6 gems and the rank. What
// it then earns stays in its own save: 6 + 2 = 8 gems, and 1200 over 900. This is not logged as an
// error.
TEST(Services, AReadOnlyFolderKeepsWhatItHasAndSaysWhyNothingIsSavedThere) {
    const TemporaryFolder folder;
    {
        Machine home(folder, "home", "ann");
        home.Begin();
        home.EndAGame(900, 6);
    }
    // Made after the first machine is done, since that one has to write its progress there.
    const ReadOnly readOnly(folder / "services");
    // Some accounts, such as an administrator's, may write in spite of the permissions, and then
    // there is nothing to test.
    if (readOnly.IsWritable()) GTEST_SKIP() << "this machine cannot make a folder read-only";
    Machine away(folder, "away", "ann");
    away.Begin();
    EXPECT_EQ(Saved::playerGem.Get(), 6);
    EXPECT_EQ(Machine::Rank(), "1");
    away.EndAGame(1200, 2);
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << "a folder of the player's, and no fault of the game";
    EXPECT_EQ(Saved::playerGem.Get(), 8);
    EXPECT_EQ(Saved::highestScore.Get(), 1200);
    EXPECT_EQ(Machine::ShownBest(), "1200");
}

TEST(Services, ASignInThatFailedIsTriedAgainOnlyByTheLeaderboardButton) {
    const TemporaryFolder folder;
    // Creates the services' file. SQLite's mode=rw, used below, opens a database but does not
    // create one.
    Machine(folder, "first", "ann").Begin();
    {
        // Another program holds the file for longer than a sign-in waits for it.
        const platform::sqlite::Connection other =
            platform::sqlite::Connect(folder / "services" / "services.db", "mode=rw");
        // The transaction holds the lock until the connection closes. The connection is declared
        // before the machine, so it outlasts everything the machine does.
        platform::sqlite::Execute(other.get(), "BEGIN EXCLUSIVE");
        Machine home(folder, "home", "ann");
        Saved::playerGem.Set(30);
        home.Begin();
        EXPECT_EQ(Saved::NoGPGS.Get(), 1);
        EXPECT_EQ(Machine::Rank(), "Not logged in");
        EXPECT_EQ(Machine::Notice(), "A sign-in to the game's services failed: open the leaderboard to try again.");
        // Without a sign-in the game still counts locally: 30 + 3 = 33 gems and a best of 500.
        home.EndAGame(500, 3);
        EXPECT_EQ(Saved::playerGem.Get(), 33);
        EXPECT_EQ(Saved::highestScore.Get(), 500);
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }

    // The lock is gone by now, so a sign-in would work. It is not tried, because the failure was
    // kept in the save as NoGPGS = 1.
    Machine home(folder, "home", "ann");
    home.Begin();
    EXPECT_EQ(Machine::Rank(), "Not logged in") << "no sign-in at the start";
    EXPECT_FALSE(GameServices::instance->IsSignedIn());
    EXPECT_THAT(Machine::Notice(), HasSubstr("open the leaderboard"));
    // The button signs in first, clears NoGPGS and then opens the board. The board is empty, since
    // the 500 scored while signed out was not sent, and the rank is "-".
    home.PressAll({"Menu", "StatsTab", "LeaderboardButton"});
    EXPECT_TRUE(GameServices::instance->IsSignedIn());
    EXPECT_EQ(Saved::NoGPGS.Get(), 0);
    EXPECT_TRUE(GPGS::instance->leaderboard->IsLive()) << "the board that was asked for";
    EXPECT_EQ(GPGS::instance->leaderboard->TXT_Empty->Object().ActiveSelf(), true);
    EXPECT_EQ(Machine::Rank(), "-");
    home.PressAll({"LeaderboardBack", "MenuBack"});
    home.EndAGame(800, 0);
    EXPECT_EQ(Machine::Rank(), "1");
    EXPECT_EQ(Machine::Notice(), "") << "nothing wrong any more";
}

// The board holds 600. A local 500 rises to 600, and a local 900 stays. Each case has a machine
// name of its own, so it starts from a fresh save.
TEST(Services, TheBoardsBestIsTakenOnlyWhenHigherAndTheLabelShowsTheStoredBest) {
    const TemporaryFolder folder;
    {
        Machine other(folder, "other", "ann");
        other.Begin();
        other.EndAGame(600, 0);
    }
    for (const auto& [local, kept] : {std::pair{500, 600}, {900, 900}}) {
        Machine home(folder, "home" + std::to_string(local), "ann");
        Saved::highestScore.Set(local);
        home.Begin();
        EXPECT_EQ(Saved::highestScore.Get(), kept);
        EXPECT_EQ(Machine::ShownBest(), std::to_string(kept));
    }
}

// False asks for a read and true for a write, and neither has finished when the other is asked
// for. If the read took on the write's mode, or the write came first, the planted 20 would be lost
// and the gems would stay at 2.
TEST(Services, AReadAndAWriteAskedTogetherEachKeepTheirOwnMode) {
    const TemporaryFolder folder;
    {
        Machine other(folder, "other", "ann");
        other.Begin();
        other.EndAGame(600, 9);
    }
    Machine home(folder, "home", "ann");
    home.Begin();
    ASSERT_EQ(Saved::playerGem.Get(), 9);
    // Planted after Begin, so that the sign-in has not merged it already. A single field is a
    // valid record.
    home.Plant("20");
    Saved::playerGem.Set(2);
    GPGS::instance->SaveCloud(false);
    GPGS::instance->SaveCloud(true);
    home.Wait(0.2);
    EXPECT_EQ(Saved::playerGem.Get(), 20) << "the read merged the record that it found";
}

}  // namespace
}  // namespace game
