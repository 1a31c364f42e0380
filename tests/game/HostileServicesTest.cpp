/*
 * Runs the game against a shared services database that is damaged, blocked, read-only or filled
 * by another program, and checks that the player's progress survives. The Hostile cases feed one
 * parameterised test: make spoils the folder, a first Machine plays a game there, mend puts it
 * right, and a second Machine on the same save must sign in with everything kept. The other tests
 * write rows through their own SQLite connection, change the account between runs or go offline,
 * then compare the notice, the rank and the leaderboard. Where one run follows another on the same
 * save, a block ends the first before the next opens it.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "Machine.h"
#include "ReadOnly.h"
#include "game/screens/CanvasList.h"
#include "game/services/GPGS.h"
#include "game/services/ServiceBoard.h"
#include "game/services/ServicesNotice.h"
#include "platform/Database.h"
#include "platform/Sqlite.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace sqlite = platform::sqlite;
using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kGoodSettings = "account = \"ann\"\nservices_folder = \"services\"\n";
// Longer than any of these takes when it goes well, far shorter than a player waits.
constexpr auto kLongestStart = std::chrono::seconds(5);

// Has to agree with services_folder in kGoodSettings, a relative name that is taken from the save
// folder.
fs::path ServicesFile(const fs::path& save) {
    return save / "services" / "services.db";
}

void WriteSettings(const fs::path& save, std::string_view settings) {
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    // Settings that were there before are replaced.
    std::ofstream(save / "settings.toml") << settings;
}

// A file that the game accepts as its own. The cases about damage, pipes and read-only access
// start from it, so that the shape of the tables is not what gets refused.
constexpr const char* kOwnTables =
    "CREATE TABLE snapshots (account TEXT, name TEXT, content BLOB, description TEXT, PRIMARY KEY (account, name))"
    " WITHOUT ROWID;"
    "CREATE TABLE scores (board TEXT, account TEXT, score INTEGER, PRIMARY KEY (board, account)) WITHOUT ROWID;"
    "CREATE TABLE achievements (account TEXT, id TEXT, PRIMARY KEY (account, id)) WITHOUT ROWID";
// The default page size of SQLite, and so the offset at which the second page of a new database
// starts.
constexpr int kPageSize = 4096;

/// A database of SQLite in place of the services' file.
void MakeDatabase(const fs::path& save, const char* sql) {
    fs::create_directories(save / "services");
    // "mode=rwc" lets SQLite create the file. The connection is a temporary that ends with this
    // statement, so a case can go on to overwrite bytes without an open handle in the way.
    sqlite::Execute(sqlite::Connect(ServicesFile(save), "mode=rwc").get(), sql);
}

std::string Contents(const fs::path& file) {
    // Read in binary, so that the file can be compared byte for byte before and after a run.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// As the title tells the player to do: the file goes elsewhere, and the game makes a new one.
void MoveTheFileAway(const fs::path& save) {
    fs::rename(ServicesFile(save), save / "moved-away.db");
}

/// A save folder whose services were made hostile in one way, and put right again as the title says.
struct Hostile {
    const char* name;
    /// In a save folder whose settings name the account "ann" and the folder "services".
    std::function<void(const fs::path& save)> make;
    /// What the title names: the file, the folder or the setting at fault.
    std::function<std::string(const fs::path& save)> where;
    // A part of the notice's wording. It is matched together with where, so a notice must give
    // both the fault and the place.
    std::string fault;
    std::function<void(const fs::path& save)> mend = MoveTheFileAway;
    /// What is held read-only while the game runs. The mend lets go of it.
    std::function<fs::path(const fs::path& save)> readOnly;
    /// Whether the file can still be read, so that the account signs in and only its writes fail.
    bool signsIn = false;
};

// GoogleTest finds this function by its name and prints the case's name in its messages instead of
// the bytes of the struct.
void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.name;
}

// A case that leaves fields out gets the defaults: the mend moves the file away, nothing is held
// read-only, and the account is not expected to sign in.
const Hostile kHostile[] = {
    {.name = "AViewThatNeverEndsAsScores",
     .make =
         [](const fs::path& save) {
             // The snapshots table is as it should be, so only scores is at fault. The recursive
             // query has no last row, and a start that read it to the end would never return.
             MakeDatabase(save,
                          "CREATE TABLE snapshots (account TEXT, name TEXT, content BLOB, description TEXT,"
                          " PRIMARY KEY (account, name)) WITHOUT ROWID;"
                          "CREATE VIEW scores AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
                          " SELECT 'best-score' AS board, 'ann' AS account, i AS score FROM n");
         },
     .where = [](const fs::path& save) { return ServicesFile(save).string(); },
     .fault = "is not the game's own"},
    {.name = "ScoresOfAnotherShape",
     .make =
         [](const fs::path& save) {
             // The table has the right name but other columns, so checking for the name alone
             // would not be enough.
             MakeDatabase(save,
                          "CREATE TABLE scores (id INTEGER PRIMARY KEY, player TEXT, points REAL);"
                          "INSERT INTO scores (player, points) VALUES ('someone', 12.5)");
         },
     .where = [](const fs::path& save) { return ServicesFile(save).string(); },
     .fault = "is not the game's own"},
    {.name = "AnotherProgramsFileWithoutScores",
     .make =
         [](const fs::path& save) {
             MakeDatabase(save, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
         },
     .where = [](const fs::path& save) { return ServicesFile(save).string(); },
     .fault = "is not the game's own"},
    {.name = "Damaged",
     .make =
         [](const fs::path& save) {
             MakeDatabase(save, kOwnTables);
             // The header of the second page, which holds the first table's rows.
             std::fstream file(ServicesFile(save), std::ios::in | std::ios::out | std::ios::binary);
             // The stream was opened for reading and writing together, which keeps the rest of the
             // file; for writing alone it would have emptied it.
             file.seekp(kPageSize);
             file << std::string(12, '\xFF');
         },
     .where = [](const fs::path& save) { return ServicesFile(save).string(); },
     .fault = "is damaged"},
    {.name = "APipeInPlaceOfTheFile",
     .make =
         [](const fs::path& save) {
             // Opening a pipe for reading normally blocks until a writer comes, so a start that
             // simply opened the file would hang.
             fs::create_directories(save / "services");
             // A failed ASSERT leaves only this lambda and not the test that called it.
             ASSERT_EQ(mkfifo(ServicesFile(save).c_str(), 0600), 0);
         },
     .where = [](const fs::path& save) { return ServicesFile(save).string(); },
     .fault = "cannot be opened",
     .mend = [](const fs::path& save) { fs::remove(ServicesFile(save)); }},
    {.name = "APipeAsTheLogOfTheFile",
     .make =
         [](const fs::path& save) {
             MakeDatabase(save, kOwnTables);
             // SQLite looks for a rollback journal beside the database under this name. The
             // database itself is sound here, and the pipe stands one file further on.
             ASSERT_EQ(mkfifo((ServicesFile(save).string() + "-journal").c_str(), 0600), 0);
         },
     .where = [](const fs::path& save) { return ServicesFile(save).string() + "-journal"; },
     .fault = "cannot be opened",
     .mend = [](const fs::path& save) { fs::remove(ServicesFile(save).string() + "-journal"); }},
    {.name = "AFileAsTheServicesFolder",
     .make =
         [](const fs::path& save) {
             // Replaces the good settings that the test wrote before calling make. Once the mend
             // has removed the plain file, the same name is free for a real folder.
             WriteSettings(save, "account = \"ann\"\nservices_folder = \"blocked\"\n");
             std::ofstream(save / "blocked") << "in the way";
         },
     .where = [](const fs::path& save) { return (save / "blocked").string(); },
     .fault = "cannot be opened",
     .mend = [](const fs::path& save) { fs::remove(save / "blocked"); }},
    {.name = "AReadOnlyServicesFolder",
     .make = [](const fs::path& save) { MakeDatabase(save, kOwnTables); },
     .where = [](const fs::path& save) { return (save / "services").string(); },
     .fault = "is read-only",
     .mend = [](const fs::path&) {},
     .readOnly = [](const fs::path& save) { return save / "services"; },
     .signsIn = true},
    {.name = "AReadOnlyServicesFolderWithoutTheFile",
     .make = [](const fs::path& save) { fs::create_directories(save / "services"); },
     .where = [](const fs::path& save) { return (save / "services").string(); },
     .fault = "is read-only",
     .mend = [](const fs::path&) {},
     .readOnly = [](const fs::path& save) { return save / "services"; }},
    {.name = "AReadOnlyServicesFileInAWritableFolder",
     .make = [](const fs::path& save) { MakeDatabase(save, kOwnTables); },
     .where = [](const fs::path& save) { return ServicesFile(save).string(); },
     .fault = "is read-only",
     .mend = [](const fs::path&) {},
     .readOnly = ServicesFile,
     .signsIn = true},
    {.name = "AnAccountWithAComma",
     .make = [](const fs::path& save) { WriteSettings(save, "account = \"ann,bob\"\n"); },
     .where = [](const fs::path&) { return "\"ann,bob\""; },
     .fault = "cannot name an account",
     .mend = [](const fs::path& save) { WriteSettings(save, kGoodSettings); }},
    {.name = "AnAccountOfMoreThan64Letters",
     .make = [](const fs::path& save) { WriteSettings(save, "account = \"" + std::string(65, 'a') + "\"\n"); },
     .where = [](const fs::path&) { return "\"" + std::string(24, 'a') + "...\""; },
     .fault = "cannot name an account",
     .mend = [](const fs::path& save) { WriteSettings(save, kGoodSettings); }},
    {.name = "ASettingsFileThatCannotBeUsed",
     .make = [](const fs::path& save) { WriteSettings(save, "account = \"ann\"\noffline = \"maybe\"\n"); },
     .where = [](const fs::path&) { return "settings.toml"; },
     .fault = "until settings.toml is mended",
     .mend = [](const fs::path& save) { WriteSettings(save, kGoodSettings); }},
};

class HostileServicesTest : public testing::TestWithParam<Hostile> {};

TEST_P(HostileServicesTest, SaysWhatIsWrongAndWhereKeepsAllProgressAndComesBackOncePutRight) {
    const Hostile& hostile = GetParam();
    const TemporaryFolder folder;
    const fs::path save = folder / "save";
    fs::create_directories(save);
    WriteSettings(save, kGoodSettings);
    hostile.make(save);
    // Taken after make has done its work and before the game runs. A pipe is not a regular file,
    // so it is not read, which could block; the text stays empty and the comparison further down
    // is left out.
    const std::string file = fs::is_regular_file(ServicesFile(save)) ? Contents(ServicesFile(save)) : "";
    const auto saysWhatIsWrong = AllOf(HasSubstr(hostile.where(save)), HasSubstr(hostile.fault));
    {
        // Declared before the Machine, so it is released after the Machine has gone, and within
        // this block, so the hold is over before the mend and the second start.
        std::optional<ReadOnly> held;
        if (hostile.readOnly) held.emplace(hostile.readOnly(save));
        // Where writing still works in spite of the hold, the fault cannot be produced and there
        // is nothing to test.
        if (held && held->IsWritable()) GTEST_SKIP() << "this machine cannot make a file or a folder read-only";
        Machine hostage(save);
        // Progress from before the first start, which the mended machine must find again at the
        // end.
        Saved::playerGem.Set(50);
        Saved::currentUnlockedCloakNumber.Set(2);
        Saved::AreaScore(1).Set(700);
        const auto start = std::chrono::steady_clock::now();
        hostage.Begin();
        EXPECT_LT(std::chrono::steady_clock::now() - start, kLongestStart);
        EXPECT_EQ(GameServices::instance->IsSignedIn(), hostile.signsIn);
        EXPECT_EQ(Saved::NoGPGS.Get(), 0) << "nothing keeps the next start from signing in";
        // Where the file can be read, the start goes well, and the fault shows only when the end
        // of a game tries to write.
        if (!hostile.signsIn) {
            EXPECT_THAT(Machine::Notice(), saysWhatIsWrong) << "at once";
        }
        hostage.EndAGame(300, 4);
        EXPECT_THAT(Machine::Notice(), saysWhatIsWrong) << "after a game, whose record and score stay here";
        // A fault of this kind is told to the player in the notice and must not count as an error
        // in the log.
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
    if (!file.empty()) {
        // The game must not repair, extend or empty a file that it refuses, nor one that it could
        // not write to.
        EXPECT_EQ(Contents(ServicesFile(save)), file) << "left as it was";
    }

    hostile.mend(save);
    Machine mended(save);
    mended.Begin();
    EXPECT_TRUE(GameServices::instance->IsSignedIn());
    EXPECT_EQ(Machine::Notice(), "");
    // The record of 300 is in the save, but the start alone gives it no rank.
    EXPECT_EQ(Machine::Rank(), "-");
    // The 50 gems from before and the 4 won in the game against the hostile folder.
    EXPECT_EQ(Saved::playerGem.Get(), 54);
    EXPECT_EQ(Saved::currentUnlockedCloakNumber.Get(), 2);
    EXPECT_EQ(Saved::AreaScore(1).Get(), 700);
    EXPECT_EQ(Saved::highestScore.Get(), 300);
    // Exists only after the default mend. The new services file must not have cost the old one any
    // of its bytes.
    if (fs::exists(save / "moved-away.db")) {
        EXPECT_EQ(Contents(save / "moved-away.db"), file);
    }
}

// The names become part of the tests' names, where GoogleTest allows no spaces, so each is written
// as one word.
INSTANTIATE_TEST_SUITE_P(Folders, HostileServicesTest, testing::ValuesIn(kHostile),
                         [](const auto& hostile) { return std::string(hostile.param.name); });

/// A game of another account on another machine, whose score reaches the shared file.
void AnotherAccountScores(const TemporaryFolder& folder, const std::string& save, const std::string& account) {
    // The machine is gone when this returns, so its score of 400 can be read and added to through
    // another connection.
    Machine other(folder, save, account);
    other.Begin();
    other.EndAGame(400, 0);
}

/// The leaderboard's rows as the player sees them, "rank name", once it is opened from the menu. Each name is shown
/// whole.
std::vector<std::string> OpenTheBoard(Machine& machine) {
    machine.PressAll({"Menu", "StatsTab", "LeaderboardButton"});
    const ServiceBoard& board = *GPGS::instance->leaderboard;
    EXPECT_TRUE(board.IsLive());
    std::vector<std::string> shown;
    for (const ServiceBoard::Line& line : board.lines) {
        // Lines that are switched off are skipped, so the result has one entry for each row on
        // show.
        if (!line.object->ActiveSelf()) continue;
        shown.push_back(line.place->text + " " + line.name->text);
        EXPECT_TRUE(line.name->HasEveryGlyph()) << line.name->text;
    }
    return shown;
}

TEST(HostileServices, OtherAccountsNamesAreHeldToTheRuleOfTheGamesOwn) {
    const TemporaryFolder folder;
    AnotherAccountScores(folder, "other", "bob");
    // "mode=rw" opens an existing file and creates none, so the other account's game has to come
    // first.
    const sqlite::Connection shared = sqlite::Connect(folder / "services" / "services.db", "mode=rw");
    sqlite::Statement put(shared.get(), "INSERT INTO scores (board, account, score) VALUES ('best-score', ?, ?)");
    // Letters, not bytes, count: each of these takes three.
    std::string longest;
    // 64 letters make 192 bytes, so a limit of 64 bytes would refuse this name. With one letter
    // more it is too long by either count.
    for (int letter = 0; letter < 64; ++letter) longest += "\u3042";
    // The names to be refused score from 5500 up, where they would push ann's 700 down. The
    // longest allowed name scores 500, so it must appear between her and bob with his 400.
    const std::pair<std::string, int> strangers[] = {
        {std::string(10'000, 'W'), 9000}, {"eve,mallory", 8000}, {"line\nbreak", 7000}, {"", 6000},
        {longest + "\u3042", 5500},       {longest, 500}};
    for (const auto& [name, score] : strangers) {
        put.Bind(1, name);
        put.Bind(2, score);
        put.Step();
    }
    // The name is a blob here, not text. SQLite leaves a blob as it is even in a TEXT column, so
    // the row is accepted and the reader has to turn it away.
    sqlite::Execute(shared.get(), "INSERT INTO scores VALUES ('best-score', x'414243', 5000)");

    Machine home(folder, "home", "ann");
    home.Begin();
    home.EndAGame(700, 0);
    EXPECT_EQ(Machine::Rank(), "1") << "none of those above him counts";
    EXPECT_THAT(OpenTheBoard(home), testing::ElementsAre("1 ann", "2 " + longest, "3 bob"));
}

// What SQLite keeps in a column as another program left it: none of these is a score, nor ranks above one.
TEST(HostileServices, OnlyWholeNumbersAreReadAsScoresAndARealScoreReplacesOurRowThatHoldsNone) {
    const TemporaryFolder folder;
    AnotherAccountScores(folder, "other", "bob");
    const sqlite::Connection shared = sqlite::Connect(folder / "services" / "services.db", "mode=rw");
    // An INTEGER column in SQLite converts only what fits without loss: 'zzz' stays text, 9000.5
    // stays a real number and x'ffff' stays a blob. Text and blobs also sort above all numbers
    // there, so a plain comparison would rank those rows first.
    sqlite::Execute(shared.get(),
                    "INSERT INTO scores VALUES ('best-score', 'txt', 'zzz'), ('best-score', 'nothing', NULL),"
                    " ('best-score', 'half', 9000.5), ('best-score', 'bytes', x'ffff'),"
                    " ('best-score', 'ann', 'none yet')");

    Machine home(folder, "home", "ann");
    home.Begin();
    EXPECT_EQ(Saved::highestScore.Get(), 0);
    EXPECT_EQ(Machine::Rank(), "-") << "our own row holds no score";
    home.EndAGame(700, 0);
    EXPECT_EQ(Machine::Rank(), "1");
    EXPECT_THAT(OpenTheBoard(home), testing::ElementsAre("1 ann", "2 bob"));
    // typeof gives the type as stored, which shows that the text in our row was replaced by a
    // number.
    sqlite::Statement ours(shared.get(), "SELECT typeof(score), score FROM scores WHERE account = 'ann'");
    ASSERT_TRUE(ours.Step());
    EXPECT_EQ(ours.Text(0), "integer");
    EXPECT_EQ(ours.Whole(1), 700);
    EXPECT_EQ(Saved::highestScore.Get(), 700);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST(HostileServices, NamesInLatinGreekAndCyrillicLettersAreShownWhole) {
    const TemporaryFolder folder;
    AnotherAccountScores(folder, "other", "José Müller Łódź");
    AnotherAccountScores(folder, "third", "Жанна Пожарская");
    {
        // This run leaves "root" as the account in the save, so the next start on that save is a
        // change of account.
        Machine root(folder, "home", "root");
        root.Begin();
    }
    Machine renamed(folder, "home", "Ωμέγα");
    renamed.Begin();
    EXPECT_THAT(Machine::Notice(), HasSubstr("Signed in as \"Ωμέγα\" in place of \"root\""));
    EXPECT_TRUE(ServicesNotice::instance->TXT_Notice->HasEveryGlyph());
    renamed.EndAGame(700, 0);
    // The two other accounts scored 400 each and so share rank 2.
    EXPECT_THAT(OpenTheBoard(renamed), testing::ElementsAre("1 Ωμέγα", "2 José Müller Łódź", "2 Жанна Пожарская"));
}

TEST(HostileServices, AChangeOfAccountKeepsTheProgressThatItReplacesBesideTheSave) {
    const TemporaryFolder folder;
    const fs::path home = folder / "home";
    {
        Machine root(folder, "home", "root");
        root.Begin();
        root.EndAGame(300, 4);
        // Ahead of the record, as after gems spent or won since it was written.
        Saved::playerGem.Set(50);
        Saved::currentUnlockedCloakNumber.Set(3);
        Saved::AreaScore(4).Set(900);
        root.Wait(0.1);
    }
    {
        // The names differ only in the case of one letter, yet they count as two accounts.
        Machine renamed(folder, "home", "Root");
        renamed.Begin();
        EXPECT_EQ(Saved::playerGem.Get(), 0) << "the save follows the account that signed in";
        EXPECT_EQ(Saved::localgpgsID.Get(), "Root");
        const fs::path kept = home / "previous-account-1.db";
        EXPECT_EQ(
            Machine::Notice(),
            "Signed in as \"Root\" in place of \"root\": the progress of \"root\" is kept in " + kept.string() + ".");
        // These keys are read straight from the copy's own file, while the running game keeps its
        // values in the new save.
        const std::string keys[] = {"playerGem", "currentUnlockedCloakNumber", std::string(Saved::AreaScore(4).key),
                                    "localgpgsID"};
        const engine::Store::Values values = platform::Database::Read(kept, keys);
        EXPECT_EQ(values.at("playerGem"), engine::Store::Value(50));
        EXPECT_EQ(values.at("currentUnlockedCloakNumber"), engine::Store::Value(3));
        EXPECT_EQ(values.at(std::string(Saved::AreaScore(4).key)), engine::Store::Value(900));
        EXPECT_EQ(values.at("localgpgsID"), engine::Store::Value(std::string("root")));
        // Changes the current save after the copy was made. The copy must still hold 50 gems when
        // it is put back.
        renamed.EndAGame(100, 1);
    }
    // Put back as the copy of the save that it is, with the name as it was.
    fs::rename(home / "previous-account-1.db", home / "save.db");
    // The rename has put the copy in the place of the save, so the stored account is "root" again
    // and this start changes nothing.
    Machine back(folder, "home", "root");
    back.Begin();
    EXPECT_EQ(Saved::playerGem.Get(), 50);
    EXPECT_EQ(Saved::currentUnlockedCloakNumber.Get(), 3);
    EXPECT_EQ(Saved::AreaScore(4).Get(), 900);
    EXPECT_EQ(Machine::Notice(), "");
    EXPECT_FALSE(fs::exists(home / "previous-account-1.db")) << "no change of account, so no copy";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST(HostileServices, ProgressThatCannotBeKeptAsideIsNotReplaced) {
    const TemporaryFolder folder;
    {
        Machine root(folder, "home", "root");
        Saved::playerGem.Set(50);
        root.Begin();
    }
    Machine renamed(folder, "home", "Root");
    // The folder is closed to writing after the machine was set up but before Begin, so what fails
    // is the copy that a change of account needs.
    const ReadOnly readOnly(folder / "home");
    if (readOnly.IsWritable()) GTEST_SKIP() << "this machine cannot make a folder read-only";
    renamed.Begin();
    EXPECT_FALSE(GameServices::instance->IsSignedIn());
    EXPECT_EQ(Saved::playerGem.Get(), 50);
    // The old name stays together with the old progress, so the save still belongs to one account.
    EXPECT_EQ(Saved::localgpgsID.Get(), "root");
    EXPECT_EQ(Saved::NoGPGS.Get(), 0);
    EXPECT_THAT(Machine::Notice(), HasSubstr("the progress of \"root\" could not be kept aside"));
}

TEST(HostileServices, OfflineAndBackSignsInAtTheNextStart) {
    const TemporaryFolder folder;
    ServiceSettings offline = SharedServices(folder, "ann");
    offline.offline = true;
    {
        Machine home(folder, "home", offline);
        home.Begin();
        EXPECT_FALSE(GameServices::instance->IsSignedIn());
        EXPECT_TRUE(CanvasList::instance->Prop(TitleProp::OfflineNotice).ActiveSelf());
        EXPECT_EQ(Machine::Notice(), "") << "the offline notice says it";
        // Playing offline is not stored as a refusal to sign in, which is why the next start can
        // sign in without being asked.
        EXPECT_EQ(Saved::NoGPGS.Get(), 0);
    }
    Machine home(folder, "home", "ann");
    home.Begin();
    EXPECT_TRUE(GameServices::instance->IsSignedIn());
    EXPECT_EQ(Machine::Rank(), "-");
}

// In the player's language, on the title's plate, with the file named as it stands.
class HostileServicesInTest : public testing::TestWithParam<std::string> {};

TEST_P(HostileServicesInTest, TheNoticeIsInThePlayersLanguageAndFits) {
    const TemporaryFolder folder;
    const fs::path save = folder / "save";
    WriteSettings(save, kGoodSettings);
    // The longest of the sentences.
    MakeDatabase(save, "CREATE TABLE notes (text TEXT)");
    drive::Session game({.saveFolder = save, .language = GetParam()});
    game.Launch();
    game.Wait(0.2);
    const Label& notice = *ServicesNotice::instance->TXT_Notice;
    EXPECT_THAT(Machine::Notice(), HasSubstr(ServicesFile(save).string()));
    // A "{0}" left in the text would mean that the translated sentence was shown without the
    // file's name filled in.
    EXPECT_THAT(Machine::Notice(), testing::Not(HasSubstr("{0}")));
    // The length of the sentence and the letters it needs change with the language, so both are
    // checked for each one.
    EXPECT_TRUE(notice.Fits() && notice.HasEveryGlyph()) << notice.text;
    EXPECT_NO_THROW(game.Photograph());
}

INSTANTIATE_TEST_SUITE_P(Languages, HostileServicesInTest, testing::Values("English", "Korean", "Japanese"));

}  // namespace
}  // namespace game
