/*
 * Checks that a save survives what can befall it: foreign values, damage, a full disk, a missing
 * drive, other programs and sudden death. The tests write through SaveFile, either directly with
 * Commit or through a Store that is flushed as in a frame, then disturb the file from outside with
 * SQL, file operations, resource limits or signals. TakeNews gives what the player would be told,
 * and a fresh SaveFile or plain SQL shows what really reached the disk. Since a second SaveFile on
 * the same folder is refused, a test has to let go of its own before it calls Save or Saved.
 */
#include "platform/SaveFile.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "TemporaryFolder.h"
#include "engine/math/Random.h"
#include "engine/system/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Store;
using testing::HasSubstr;
using testing::Optional;

/// Those that the tests keep. A game keeps its own.
const std::vector<std::string> kKeys{"'; DROP TABLE store",
                                     "blob",
                                     "deaths",
                                     "digits",
                                     "empty",
                                     "first",
                                     "future",
                                     "gems",
                                     "huge",
                                     "middle",
                                     "nul",
                                     "null",
                                     "ratio",
                                     "score",
                                     "second",
                                     "vast"};

// A file that is absent gives an empty string, just like one that is empty.
std::string BytesOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// While it exists no file can grow or be written, as on a full disk. Unlike permissions, this also stops root.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to zero. The hard limit stays, since an ordinary user could
        // not raise it again afterwards.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back before the handler does, so that no write in between can meet the
        // limit with the deadly default in force.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int);
};

/// Rows that never end.
const std::string kWithoutEnd = "(WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c)";

class SaveFileTest : public testing::Test {
protected:
    // Reads through a new SaveFile, so the values come from the disk and not from the memory of
    // the one that wrote them.
    Store::Values Saved() const { return SaveFile(folder, kKeys).Load(); }

    // A failed assertion leaves only this helper, and the test that called it goes on.
    void Save(const Store::Values& values) const {
        SaveFile save(folder, kKeys);
        save.Load();
        ASSERT_TRUE(save.Commit(values));
    }

    /// Runs SQL on the file as another program would, and gives the last value that it selected.
    std::string Sql(const char* sql) const {
        // Opens a connection of its own for each call. The result is the first column of the last
        // row, or empty if nothing was selected. That column must not be NULL, as it is assigned
        // to a string.
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        std::string last;
        // SQLite takes a plain function pointer, so the lambda captures nothing and gets the
        // string through the void pointer.
        const auto keep = [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) = values[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, sql, keep, &last, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
        return last;
    }

    TemporaryFolder temporary;
    // The name holds characters that mean something in a URI. Taken as one without escaping, the
    // path would end at the question mark, and mode=ro would ask for a file that is only read.
    const fs::path folder = temporary / "saves/100% mine?mode=ro#";
    const fs::path file = folder / SaveFile::kFileName;
};

TEST_F(SaveFileTest, KeepsEveryValueWithItsType) {
    // Each value would change if its type were guessed: 2.f could return as the whole number 2,
    // "007" as 7, and the text with a nul inside could end after the a. The smallest int is
    // written as a difference because 2147483648 itself does not fit an int.
    const Store::Values values{{"gems", -2147483647 - 1},     {"ratio", 2.f}, {"digits", "007"},
                               {"'; DROP TABLE store", "한"}, {"empty", ""},  {"nul", std::string("a\0b", 3)}};
    Save(values);
    EXPECT_EQ(Saved(), values);
}

// The game keeps 32 bits, but another program, or a player who wants more gems, may write 64.
TEST_F(SaveFileTest, AWholeNumberBeyondWhatTheGameKeepsReadsAsTheNearestThatItDoes) {
    Save({{"gems", 5}});
    // Keeping just the low 32 bits would turn these into -1 for gems, 0 for deaths and INT_MIN for
    // middle, which lies only one above INT_MAX.
    Sql("INSERT OR REPLACE INTO store VALUES ('gems', 9223372036854775807), ('score', 1000000000000000000),"
        "('deaths', -9223372036854775807 - 1), ('middle', 2147483648)");
    EXPECT_EQ(Saved(),
              (Store::Values{{"deaths", INT_MIN}, {"gems", INT_MAX}, {"middle", INT_MAX}, {"score", INT_MAX}}));
}

TEST_F(SaveFileTest, KeysAndValuesThatItCannotUseSurviveAndReadAsMissing) {
    Save({{"gems", 5}});
    Sql("INSERT INTO store VALUES ('future', 1), ('blob', x'00ff'), ('null', NULL), ('huge', 1 << 40),"
        "('vast', 1e300), ('score', 'many'), ('not ours', 3)");
    {
        SaveFile save(folder, kKeys);
        Store store(&save);
        // The score is text, so it reads as 0 when asked for as a number, yet it is still there as
        // "many" in the check below.
        for (const char* key : {"blob", "null", "vast", "score"}) EXPECT_EQ(Store::GetInt(key), 0) << key;
        Store::SetInt("gems", Store::GetInt("gems") + 1);
        store.Flush();
        EXPECT_EQ(save.TakeNews(), std::nullopt);
    }
    EXPECT_EQ(Saved(), (Store::Values{{"future", 1}, {"gems", 6}, {"huge", INT_MAX}, {"score", "many"}}))
        << "only the keys asked for";
    // One row from Save and seven from the SQL: the flush has removed none, not even those that
    // never reached the Store.
    EXPECT_EQ(Sql("SELECT count(*) FROM store"), "8");
}

// Its value would be lost at every start.
TEST_F(SaveFileTest, AKeyThatIsWrittenButNeverReadBackIsAnErrorOnce) {
    // The count is shared by the whole process, so it is cleared before and after, and the one
    // error expected here does not reach another test.
    engine::Log::ResetErrorCount();
    SaveFile save(folder, kKeys);
    save.Load();
    EXPECT_TRUE(save.Commit({{"gems", 1}}));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // "forgotten" is not among kKeys. The commit still succeeds, and the second one with the same
    // key adds no further error.
    EXPECT_TRUE(save.Commit({{"gems", 2}, {"forgotten", 2}}));
    EXPECT_TRUE(save.Commit({{"forgotten", 3}}));
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    engine::Log::ResetErrorCount();
}

TEST_F(SaveFileTest, AnUnreadableSaveIsKeptAsideAndANewOneBegins) {
    // The first three spoil the bytes of the file. The others leave a sound database whose tables
    // are not the expected ones.
    const std::function<void()> damages[] = {
        [&] { std::ofstream(file) << "This was never a save, but it may be dear to someone."; },
        [&] { fs::resize_file(file, 4096 + 100); },
        [&] { std::fstream(file).seekp(4096) << std::string(64, '\xff'); },
        [&] { Sql("ALTER TABLE store RENAME TO other"); },
        // Not the game's own, each would freeze the game or lose progress.
        [&] {
            // Creating the trigger is harmless in itself. The next insert would count endless rows
            // and never return.
            Sql(("CREATE TRIGGER forever AFTER INSERT ON store BEGIN SELECT count(*) FROM " + kWithoutEnd + "; END")
                    .c_str());
        },
        [&] {
            // Here reading is enough to hang, as the view has no last row.
            Sql(("DROP TABLE store; CREATE VIEW store AS SELECT 'gems' AS key, x AS value FROM " + kWithoutEnd)
                    .c_str());
        },
        [&] {
            // Without a primary key, nothing stops one key from having two rows.
            Sql("CREATE TABLE old AS SELECT * FROM store; DROP TABLE store; CREATE TABLE store (key TEXT, value);"
                "INSERT INTO store SELECT * FROM old; DROP TABLE old");
        },
        [&] {
            // A TEXT column turns the number 5 into the text '5', so the type of the value would
            // be lost.
            Sql("CREATE TABLE old AS SELECT * FROM store; DROP TABLE store;"
                "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID;"
                "INSERT INTO store SELECT * FROM old; DROP TABLE old");
        },
    };
    int number = 0;
    for (const auto& damage : damages) {
        // Files set aside in earlier rounds stay in the folder, so the number has to rise: the
        // third damage ends up in unreadable-3.db.
        const fs::path aside = folder / ("unreadable-" + std::to_string(++number) + ".db");
        SCOPED_TRACE(aside);
        Save({{"gems", 5}});
        damage();
        // Taken after the damage and before SaveFile sees the file, to prove below that it was
        // moved without the change of a byte.
        const std::string damaged = BytesOf(file);
        {
            SaveFile save(folder, kKeys);
            EXPECT_TRUE(save.Load().empty());
            EXPECT_THAT(save.TakeNews(), Optional(HasSubstr(aside.string())));
            EXPECT_TRUE(save.Commit({{"gems", 1}}));
        }
        EXPECT_EQ(BytesOf(aside), damaged);
        EXPECT_EQ(Saved(), (Store::Values{{"gems", 1}}));
    }
}

TEST_F(SaveFileTest, OnAFullDiskItLoadsReportsOnceAndLosesNothingWhenThereIsRoomAgain) {
    Save({{"gems", 5}});
    // Both are optional so that they can end in the middle of the test: the limit before the
    // retry, the save before Saved opens the file.
    std::optional<FullDisk> full(std::in_place);
    std::optional<SaveFile> save(std::in_place, folder, kKeys);
    Store store(&*save);
    Store::SetInt("gems", Store::GetInt("gems") + 1);
    store.Flush();
    const auto first = save->TakeNews();
    Store::SetInt("deaths", 1);
    store.Flush();
    const auto second = save->TakeNews();
    full.reset();
    // Checked only now because the limit holds for the whole process, which includes a test log
    // that goes to a file.
    EXPECT_THAT(first, Optional(HasSubstr("cannot be saved")));
    EXPECT_THAT(first, Optional(HasSubstr("(the disk is full)")));
    EXPECT_EQ(second, std::nullopt);

    // Nothing was set since the last flush, so this writes the changes that were left over: gems 6
    // and deaths 1.
    store.Flush();
    EXPECT_THAT(save->TakeNews(), Optional(HasSubstr("saved again")));
    save.reset();
    EXPECT_EQ(Saved(), (Store::Values{{"deaths", 1}, {"gems", 6}}));
}

// What another program adds to the save while the game plays, such as a trigger, would run in the game's next write.
TEST_F(SaveFileTest, TablesChangedByAnotherProgramDuringPlayAreNeverWrittenInto) {
    Save({{"gems", 5}});
    SaveFile save(folder, kKeys);
    save.Load();
    ASSERT_TRUE(save.Commit({{"gems", 6}}));
    Sql(("CREATE TRIGGER forever AFTER INSERT ON store BEGIN SELECT count(*) FROM " + kWithoutEnd + "; END").c_str());
    // An insert that got through would set off the trigger and hang the test, so the refusal has
    // to come before the write.
    for (int frame = 0; frame < 2; ++frame) EXPECT_FALSE(save.Commit({{"gems", 7}}));
    EXPECT_THAT(save.TakeNews(), Optional(HasSubstr("(another program has changed its tables)")));
    // Asks by SQL, since save is still open and Saved would be refused.
    EXPECT_EQ(Sql("SELECT value FROM store WHERE key = 'gems'"), "6");
}

TEST_F(SaveFileTest, ASaveThatWasOutOfReachAtTheStartIsNeverWrittenOver) {
    Save({{"gems", 500}});
    const fs::path drive = folder.parent_path();
    fs::rename(drive, temporary / "unplugged");
    // A plain file in place of the parent folder means that the path can neither be opened nor
    // created.
    std::ofstream(drive) << "not a folder";
    {
        SaveFile save(folder, kKeys);
        EXPECT_TRUE(save.Load().empty());
        EXPECT_FALSE(save.Commit({{"gems", 1}}));
        fs::remove(drive);
        fs::rename(temporary / "unplugged", drive);
        // The path is good again, but this SaveFile began with nothing loaded. A commit now would
        // put 1 in place of the 500 gems that it never saw.
        EXPECT_FALSE(save.Commit({{"gems", 1}}));
    }
    EXPECT_EQ(Saved(), (Store::Values{{"gems", 500}}));
}

// Another program that opens the save while the game plays, such as a backup, may hold it for a moment. No frame
// waits for it: the changes are offered again at the next, until they are written.
TEST_F(SaveFileTest, AHoldOfAnotherProgramKeepsTheChangesUntilItEndsAndIsToldOnlyWhenItLasts) {
    for (const bool lasts : {false, true}) {
        SCOPED_TRACE(lasts ? "a long hold" : "a moment's hold");
        Save({{"gems", 5}});
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        {
            SaveFile save(folder, kKeys);
            Store store(&save);
            store.Flush();
            // IMMEDIATE takes the write lock at once, without waiting for a first change. Others
            // can still read, which the SELECT below relies on.
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            Store::SetInt("gems", 6);
            store.Flush();
            Store::SetInt("deaths", 1);
            // Falls between two refused flushes, so that the second finds the hold already 600 ms
            // old.
            if (lasts) std::this_thread::sleep_for(std::chrono::milliseconds(600));
            store.Flush();
            const auto held = save.TakeNews();
            if (lasts) {
                EXPECT_THAT(held, Optional(HasSubstr("(another program is holding it)")));
            } else {
                EXPECT_EQ(held, std::nullopt);
            }
            EXPECT_EQ(Sql("SELECT value FROM store WHERE key = 'gems'"), "5");

            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            store.Flush();
            // Good news comes only after bad: a hold that was never reported ends in silence too.
            EXPECT_EQ(save.TakeNews().has_value(), lasts) << "saved again";
        }
        sqlite3_close(other);
        EXPECT_EQ(Saved(), (Store::Values{{"deaths", 1}, {"gems", 6}}));
        fs::remove_all(folder);
    }
}

TEST_F(SaveFileTest, ASecondCopyIsRefusedUntilTheFirstHasEnded) {
    {
        const SaveFile first(folder, kKeys);
        // The extra parentheses keep the macro from taking the comma inside the braces for one
        // between its arguments.
        EXPECT_THROW((SaveFile{folder, kKeys}), SaveInUse);
    }
    EXPECT_NO_THROW((SaveFile{folder, kKeys}));
}

// Each frame sets both counters to one number, and notes that number in a pipe once it is saved.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, int pipe) {
    SaveFile save(folder, kKeys);
    Store store(&save);
    for (int frame = Store::GetInt("first") + 1;; ++frame) {
        Store::SetInt("first", frame);
        // The long text lies between the two counters and changes with each frame, 'b' for frame 1
        // and 'c' for frame 2. A frame written only in part would thus leave the counters unequal.
        Store::SetString("middle", std::string(9000, static_cast<char>('a' + frame % 26)));
        Store::SetInt("second", frame);
        store.Flush();
        // Noted only after the flush, so the pipe never runs ahead of the file. _exit skips the
        // exit handlers that the child has inherited from the test program.
        if (write(pipe, &frame, sizeof frame) < 0) _exit(1);
    }
}

TEST_F(SaveFileTest, KilledAtAnyMomentItHoldsTheEndOfARecentFrame) {
    // A fixed seed gives the same delays in each run, though not the same moments of death.
    engine::RandomSource dice(1);
    for (int round = 0; round < 200; ++round) {
        // Some of the kills are to land while the file is being made.
        if (round % 4 == 0) fs::remove_all(folder);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) PlayUntilKilled(folder, ends[1]);
        // The read loop ends when no writer is left. An end kept open here would make it wait
        // forever.
        close(ends[1]);
        usleep(dice.Int(0, 12'000));
        kill(game, SIGKILL);
        // Waits until the child is really gone, as its hold on the save would otherwise refuse the
        // SaveFile below.
        waitpid(game, nullptr, 0);
        int lastSaved = 0;
        while (read(ends[0], &lastSaved, sizeof lastSaved) > 0) continue;
        close(ends[0]);

        SaveFile save(folder, kKeys);
        const Store store(&save);
        ASSERT_EQ(save.TakeNews(), std::nullopt);
        ASSERT_EQ(Store::GetInt("first"), Store::GetInt("second"));
        // Not equality, because the kill may fall between flush and note: with 41 last in the
        // pipe, the file may hold 41 or 42. Zero stands for a game that died before it noted a
        // frame.
        ASSERT_GE(Store::GetInt("first"), lastSaved);
    }
}

}  // namespace
}  // namespace platform
