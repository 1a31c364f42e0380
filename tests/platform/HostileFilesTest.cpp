// The real game and the driver, started on folders that a hostile machine or a careless player could leave: each
// must end on its own within seconds, keep all progress, and say what is wrong and where.

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "ReadOnly.h"
#include "TemporaryFolder.h"
#include "platform/SaveFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::Not;

/// Far longer than any of them takes, even under the sanitizers: only a program that hangs takes so long.
constexpr auto kLongestRun = std::chrono::seconds(60);
constexpr auto kGlance = std::chrono::milliseconds(20);
/// Frames enough for the title to begin and to write the save, once the game runs.
constexpr auto kAFewFrames = std::chrono::milliseconds(300);
constexpr const char* kRunning = "The game is running";

std::string BytesOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// The progress that a played save holds, as the game reads it.
const engine::Store::Values kProgress{
    {"firstPlay", 4}, {"highestScore", 1234}, {"playerGem", 50}, {"currentUnlockedWeaponNumber", 3}};

const std::vector<std::string> kKeys{"firstPlay", "highestScore", "playerGem", "currentUnlockedWeaponNumber"};

/// The value under a key of the save, as another program reads it, or "" when there is none.
std::string ValueIn(const fs::path& file, const std::string& key, const char* table = "store") {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    const std::string sql = fmt::format("SELECT value FROM {} WHERE key = ?", table);
    std::string value;
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &query, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(query) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return value;
}

/// Where a case is built, and how the program is started on it.
struct Stage {
    explicit Stage(const fs::path& root) : root(root), save(root / "save") {}

    fs::path root;
    /// The save folder, with a played save in it unless the case takes it away.
    fs::path save;
    std::vector<std::string> arguments{"--save-dir", save.string()};
    std::map<std::string, std::string> environment;
    fs::path workingFolder = root;
    /// For the driver; the real game is stopped once it has said what it had to.
    std::string script = "launch\n";
    std::optional<rlimit> fileSizeLimit;
    /// What the case holds on to while the program runs, such as a lock.
    std::shared_ptr<void> held;
    /// What the case does once the real game has been told to stop.
    std::function<void()> onceStopped;
    /// Why this machine cannot build the case, if it cannot.
    std::string skip;
};

struct Outcome {
    /// The exit status, or -1 when a signal ended the program.
    int status = -1;
    std::string log;
    std::string output;
    /// The most memory that the program held, in MiB.
    double peakMemory = 0;
};

enum class Program { Game, Driver };
enum class Expect { Refusal, Play };

fs::path Beside(const char* program) {
    return fs::read_symlink("/proc/self/exe").parent_path() / program;
}

[[noreturn]] void BecomeTheProgram(Program program, const Stage& stage, const fs::path& script) {
    if (chdir(stage.workingFolder.c_str()) != 0) _exit(127);
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME"}) unsetenv(variable);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LANGUAGE", "en", 1);
    // What the libraries under the game leave at its end is not what these cases are about.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", fmt::format("{}:detect_leaks=0", sanitizer ? sanitizer : "").c_str(), 1);
    for (const auto& [name, value] : stage.environment) setenv(name.c_str(), value.c_str(), 1);
    if (stage.fileSizeLimit) {
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &*stage.fileSizeLimit);
    }
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(open((stage.root / "output").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
    dup2(open((stage.root / "log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);

    const std::string path = Beside(program == Program::Game ? "kolvarin" : "kolvarin-drive").string();
    std::vector<std::string> arguments{path};
    arguments.insert(arguments.end(), stage.arguments.begin(), stage.arguments.end());
    if (program == Program::Driver) arguments.push_back(script.string());
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    execv(path.c_str(), pointers.data());
    _exit(127);
}

/// Runs the program on the stage until it ends. The real game, which plays until it is told to stop, is stopped as a
/// player would close it once it runs and has said `awaited`.
Outcome RunOn(Program program, const Stage& stage, std::string_view awaited) {
    const fs::path log = stage.root / "log";
    const fs::path script = stage.root / "script";
    std::ofstream(script) << stage.script;
    const pid_t child = fork();
    if (child == 0) BecomeTheProgram(program, stage, script);

    Outcome outcome;
    const Clock::time_point deadline = Clock::now() + kLongestRun;
    std::optional<Clock::time_point> stopAt;
    int status = 0;
    rusage used{};
    while (wait4(child, &status, WNOHANG, &used) == 0) {
        outcome.log = BytesOf(log);
        const bool saidAll =
            outcome.log.find(kRunning) != std::string::npos && outcome.log.find(awaited) != std::string::npos;
        if (program == Program::Game && saidAll && !stopAt) stopAt = Clock::now() + kAFewFrames;
        if (stopAt && Clock::now() >= *stopAt) {
            kill(child, SIGTERM);
            stopAt = Clock::time_point::max();
            if (stage.onceStopped) stage.onceStopped();
        }
        if (Clock::now() > deadline) {
            ADD_FAILURE() << "it did not end on its own, and was killed:\n" << outcome.log;
            kill(child, SIGKILL);
        }
        std::this_thread::sleep_for(kGlance);
    }
    outcome.log = BytesOf(log);
    outcome.output = BytesOf(stage.root / "output");
    if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    constexpr double kKibPerMib = 1024;
    outcome.peakMemory = static_cast<double>(used.ru_maxrss) / kKibPerMib;
    return outcome;
}

/// A save that has been played, as the game writes it.
void SaveProgress(const fs::path& folder) {
    SaveFile save(folder, kKeys);
    save.Load();
    ASSERT_TRUE(save.Commit(kProgress));
}

/// Play may add to the progress, but nothing may take any of it away.
void ExpectProgressIn(const fs::path& folder, const fs::path& save = SaveFile::kFileName) {
    for (const auto& [key, value] : kProgress) {
        const std::string now = ValueIn(folder / save, key);
        EXPECT_GE(std::atoi(now.c_str()), std::get<int>(value)) << key << " holds \"" << now << '"';
    }
}

/// Runs SQL on the save in a program that is killed right after, so that the commit waits in the log.
void LeaveInTheLog(const fs::path& folder, const char* sql) {
    const pid_t writer = fork();
    if (writer == 0) {
        sqlite3* database = nullptr;
        sqlite3_open((folder / SaveFile::kFileName).c_str(), &database);
        _exit(sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_EQ(status, 0) << sql;
    ASSERT_GT(fs::file_size(folder / "save.db-wal"), 0U);
}

/// The newest progress, and a damage that the game cannot read past: only the log holds either.
constexpr const char* kDamageInTheLog =
    "UPDATE store SET value = 77 WHERE key = 'playerGem'; ALTER TABLE store RENAME TO other";

/// The damaged save is kept aside whole: with its log, it holds the newest progress.
void ExpectKeptAside(const Stage& stage, const Outcome&) {
    EXPECT_EQ(ValueIn(stage.save / "unreadable-1.db", "playerGem", "other"), "77");
    EXPECT_FALSE(fs::exists(stage.save / "unreadable-2.db")) << "moved aside twice";
    EXPECT_FALSE(fs::exists(stage.save / "unreadable-2.db-wal")) << "its log is apart from it";
    EXPECT_EQ(ValueIn(stage.save / SaveFile::kFileName, "playerGem", "other"), "") << "the new save took the old log";
}

constexpr int kStrangeKeys = 3'000'000;

/// Keys that the game never wrote, such as another program or a later version of the game might leave.
void AddStrangeKeys(const fs::path& folder, int count) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / SaveFile::kFileName).c_str(), &database);
    sqlite3_exec(database, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO store VALUES (?, ?)", -1, &insert, nullptr);
    // In the order of the keys, so that each goes at the end.
    for (int number = 1'000'000; number < 1'000'000 + count; ++number) {
        const std::string key = fmt::format("strange{}", number);
        sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, number - 1'000'000);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    EXPECT_EQ(sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

/// Runs SQL on the save as another program would.
void Change(const fs::path& folder, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / SaveFile::kFileName).c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

/// Another program holds the save, by `sql`, for as long as the case runs.
sqlite3* HoldTheSave(Stage& stage, const char* sql) {
    sqlite3* other = nullptr;
    sqlite3_open((stage.save / SaveFile::kFileName).c_str(), &other);
    stage.held = std::shared_ptr<sqlite3>(other, sqlite3_close);
    EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    return other;
}

/// Said once the save has been held for a while during play.
constexpr const char* kHeldDuringPlay = "save.db (another program is holding it). The game keeps trying.";

/// The title keeps the language that the game speaks, which the played save has yet to hold: a change that comes
/// during the hold.
constexpr const char* kMadeDuringTheHold = "language";

void MakePipe(const fs::path& file) {
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0) << file;
}

/// Two links that lead to each other, and `link`, which leads to them.
void MakeLinksInACircle(const fs::path& link) {
    const fs::path folder = link.parent_path();
    fs::create_symlink(folder / "circle-2", folder / "circle-1");
    fs::create_symlink(folder / "circle-1", folder / "circle-2");
    fs::create_symlink(folder / "circle-1", link);
}

/// `count` parts joined by dots, far more than the parser and the reader have stack for.
std::string Dotted(int count) {
    std::string dotted = "a";
    for (int part = 1; part < count; ++part) dotted += ".a";
    return dotted;
}

constexpr int kPartsBeyondTheStack = 30'000;

/// The processes that have `file` open, as the game's output or log.
std::vector<pid_t> HoldersOf(const fs::path& file) {
    std::vector<pid_t> holders;
    std::error_code gone;
    for (const fs::directory_entry& process : fs::directory_iterator("/proc", gone)) {
        const pid_t id = std::atoi(process.path().filename().c_str());
        if (id <= 0) continue;
        for (const fs::directory_entry& open : fs::directory_iterator(process.path() / "fd", gone)) {
            if (fs::read_symlink(open.path(), gone) == file) holders.push_back(id);
        }
    }
    return holders;
}

/// A message box that stays until someone clicks it, under the name of the program that the window's library hands
/// its boxes to.
void InstallABoxThatWaitsForAClick(Stage& stage) {
    const fs::path box = stage.root / "programs/zenity";
    fs::create_directories(box.parent_path());
    std::ofstream(box) << "#!/bin/sh\nexec sleep 120\n";
    fs::permissions(box, fs::perms::owner_all);
    stage.environment["PATH"] = box.parent_path().string() + ":" + std::getenv("PATH");
    stage.environment["DISPLAY"] = ":0";
}

struct Case {
    const char* name;
    Program program;
    Expect expect;
    /// A part of what it must say.
    std::string said;
    /// Builds the hostile folder over a played save.
    std::function<void(Stage&)> build;
    /// What must hold once it has ended.
    std::function<void(const Stage&, const Outcome&)> check = [](const Stage& stage, const Outcome&) {
        ExpectProgressIn(stage.save);
    };
};

/// The same run on a save that holds only the game's own keys.
double PeakMemoryOnAPlainSave(const Stage& stage) {
    Stage plain(stage.root / "plain");
    SaveProgress(plain.save);
    plain.script = stage.script;
    return RunOn(Program::Driver, plain, "").peakMemory;
}

/// The save holds a damage that the game cannot read past, and `cut` leaves what a kill in the move of it would.
Case KilledWhileMovingAside(const char* name, void (*cut)(const fs::path& save)) {
    return {
        .name = name,
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "The old one is kept as",
        .build =
            [cut](Stage& stage) {
                LeaveInTheLog(stage.save, kDamageInTheLog);
                cut(stage.save);
            },
        .check = ExpectKeptAside,
    };
}

/// A save that another program made over the game's: the game could never read it, or never write it, as it should.
Case NotTheGamesOwn(const char* name, const std::string& change, const char* tableOfTheProgress = "store") {
    return {
        .name = name,
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "(it holds more or other than the game's own table), so a new one begins. The old one is kept as",
        .build = [change](Stage& stage) { Change(stage.save, change); },
        .check =
            [tableOfTheProgress](const Stage& stage, const Outcome&) {
                EXPECT_EQ(ValueIn(stage.save / "unreadable-1.db", "playerGem", tableOfTheProgress), "50");
                EXPECT_EQ(ValueIn(stage.save / SaveFile::kFileName, "firstPlay"), "") << "the new one is not a mix";
            },
    };
}

/// Rows without end, for a query that never ends.
constexpr const char* kWithoutEnd = "(WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c)";

const std::string kTheStoreAnew = "CREATE TABLE old AS SELECT * FROM store; DROP TABLE store; ";
const std::string kTheProgressBack = "; INSERT INTO store SELECT * FROM old; DROP TABLE old";

const Case kCases[] = {
    NotTheGamesOwn(
        "ATriggerWithoutEndOnTheSave",
        fmt::format("CREATE TRIGGER forever AFTER INSERT ON store BEGIN SELECT count(*) FROM {}; END", kWithoutEnd)),
    NotTheGamesOwn("AViewWithoutEndInThePlaceOfTheSave",
                   fmt::format("ALTER TABLE store RENAME TO kept; CREATE VIEW store AS SELECT 'playerGem' AS key, x "
                               "AS value FROM {}",
                               kWithoutEnd),
                   "kept"),
    NotTheGamesOwn("ASaveWithoutItsKey", kTheStoreAnew + "CREATE TABLE store (key TEXT, value)" + kTheProgressBack),
    NotTheGamesOwn(
        "ASaveOfTextValues",
        kTheStoreAnew + "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID" + kTheProgressBack),
    {
        .name = "AnotherProgramHoldsTheSaveDuringPlay",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = kHeldDuringPlay,
        .build = [](Stage& stage) { HoldTheSave(stage, "BEGIN IMMEDIATE"); },
    },
    {
        .name = "AnotherProgramHoldsTheSaveUntilTheGameHasClosed",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = kHeldDuringPlay,
        .build = [](Stage& stage) { HoldTheSave(stage, "BEGIN IMMEDIATE"); },
        .check =
            [](const Stage& stage, const Outcome& outcome) {
                ExpectProgressIn(stage.save);
                EXPECT_EQ(ValueIn(stage.save / SaveFile::kFileName, kMadeDuringTheHold), "");
                const fs::path kept = stage.save / "progress-at-close-1.db";
                EXPECT_THAT(outcome.log,
                            HasSubstr(fmt::format("could not be saved to {}, as another program held it until the "
                                                  "game closed; all of it is kept in {}, which can take the place of "
                                                  "save.db once that program is closed.",
                                                  (stage.save / SaveFile::kFileName).string(), kept.string())));
                ExpectProgressIn(stage.save, kept.filename());
                EXPECT_NE(ValueIn(kept, kMadeDuringTheHold), "");
            },
    },
    {
        .name = "AnotherProgramLetsGoOfTheSaveAsTheGameCloses",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = kHeldDuringPlay,
        .build =
            [](Stage& stage) {
                sqlite3* other = HoldTheSave(stage, "BEGIN IMMEDIATE");
                stage.onceStopped = [other] {
                    // Longer than the game takes to close its window, and well within its wait for the save.
                    std::this_thread::sleep_for(std::chrono::seconds(1));
                    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                };
            },
        .check =
            [](const Stage& stage, const Outcome& outcome) {
                ExpectProgressIn(stage.save);
                EXPECT_NE(ValueIn(stage.save / SaveFile::kFileName, kMadeDuringTheHold), "");
                EXPECT_THAT(outcome.log, Not(HasSubstr("could not be saved")));
                EXPECT_FALSE(fs::exists(stage.save / "progress-at-close-1.db"));
            },
    },
    {
        .name = "APlayedSaveOnAFullDisk",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "services/services.db (the disk is full)",
        .build =
            [](Stage& stage) {
                // Room for the game's log, but not for the logs of the save nor for the tables of the services.
                constexpr rlim_t kLargest = 8 << 10;
                fs::remove(stage.save / "save.db-wal");
                fs::remove(stage.save / "save.db-shm");
                stage.fileSizeLimit = rlimit{kLargest, kLargest};
            },
        .check =
            [](const Stage& stage, const Outcome& outcome) {
                ExpectProgressIn(stage.save);
                EXPECT_THAT(outcome.log, HasSubstr("save.db (the disk is full). The game keeps trying."));
            },
    },
    {
        .name = "NumbersBeyondWhatTheGameKeeps",
        .program = Program::Driver,
        .expect = Expect::Play,
        .said = "",
        .build =
            [](Stage& stage) {
                Change(stage.save,
                       "UPDATE store SET value = 1000000000000000000 WHERE key = 'highestScore';"
                       "UPDATE store SET value = 9223372036854775807 WHERE key = 'playerGem'");
                stage.script = "launch\nreport\n";
            },
        .check =
            [](const Stage& stage, const Outcome& outcome) {
                EXPECT_THAT(outcome.output, HasSubstr(R"("highestScore":2147483647,)"));
                EXPECT_THAT(outcome.output, HasSubstr(R"("playerGem":2147483647,)"));
                EXPECT_EQ(ValueIn(stage.save / SaveFile::kFileName, "playerGem"), "9223372036854775807");
            },
    },
    {
        // A save that the driver played on may be played on by the real game, which should find no date to come.
        .name = "TheDriverLeavesOnlyDatesOfTheMachine",
        .program = Program::Driver,
        .expect = Expect::Play,
        .said = "",
        .build = [](Stage& stage) { stage.script = "launch\nwait 600\n"; },
        .check =
            [](const Stage& stage, const Outcome&) {
                ExpectProgressIn(stage.save);
                const long due = std::atol(ValueIn(stage.save / SaveFile::kFileName, "getRewardItemTime").c_str());
                constexpr long kADay = 24 * 3600;
                EXPECT_GT(due, 0);
                EXPECT_LT(due, std::time(nullptr) + kADay);
            },
    },

    {
        .name = "APipeAsTheSave",
        .program = Program::Game,
        .expect = Expect::Refusal,
        .said = "save.db is a pipe",
        .build =
            [](Stage& stage) {
                fs::remove(stage.save / SaveFile::kFileName);
                MakePipe(stage.save / SaveFile::kFileName);
            },
        .check = [](const Stage& stage, const Outcome&) { EXPECT_TRUE(fs::is_fifo(stage.save / SaveFile::kFileName)); },
    },
    {
        .name = "APipeAsTheLogOfTheSave",
        .program = Program::Game,
        .expect = Expect::Refusal,
        .said = "save.db-wal is a pipe",
        .build = [](Stage& stage) { MakePipe(stage.save / "save.db-wal"); },
    },
    {
        .name = "AFolderInThePlaceOfTheSave",
        .program = Program::Game,
        .expect = Expect::Refusal,
        .said = "save.db is a folder",
        .build =
            [](Stage& stage) {
                fs::remove(stage.save / SaveFile::kFileName);
                fs::create_directory(stage.save / SaveFile::kFileName);
            },
        .check = [](const Stage& stage,
                    const Outcome&) { EXPECT_FALSE(fs::exists(stage.save / "unreadable-1.db")) << "moved aside"; },
    },
    {
        .name = "APipeAsTheSettings",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "settings.toml is a pipe",
        .build = [](Stage& stage) { MakePipe(stage.save / "settings.toml"); },
    },
    {
        .name = "SettingsThatLinkToADeviceWithoutEnd",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "settings.toml is a device",
        .build = [](Stage& stage) { fs::create_symlink("/dev/zero", stage.save / "settings.toml"); },
    },
    {
        .name = "SettingsOfSomeGigabytes",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "settings.toml is larger than any settings file",
        .build =
            [](Stage& stage) {
                std::ofstream(stage.save / "settings.toml") << "offline = true\n";
                fs::resize_file(stage.save / "settings.toml", std::uintmax_t{4} << 30);
            },
    },
    {
        .name = "SettingsOfOneKeyOf30000Parts",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "settings.toml:2: the entries here are nested more than 256 tables or lists deep",
        .build =
            [](Stage& stage) {
                std::ofstream(stage.save / "settings.toml") << "offline = true\n"
                                                            << Dotted(kPartsBeyondTheStack) << " = 1\n";
            },
    },
    {
        .name = "SettingsOfATableNamedWith30000Parts",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "settings.toml:1: the entries here are nested more than 256 tables or lists deep",
        .build =
            [](Stage& stage) {
                std::ofstream(stage.save / "settings.toml") << "[" << Dotted(kPartsBeyondTheStack) << "]\nb = 1\n";
            },
    },
    {
        .name = "SettingsThatAreLinksInACircle",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "settings.toml is a link that leads round in a circle and not a file",
        .build = [](Stage& stage) { MakeLinksInACircle(stage.save / "settings.toml"); },
    },
    {
        .name = "ASaveFolderThroughLinksInACircle",
        .program = Program::Game,
        .expect = Expect::Refusal,
        .said = "/linked is a link that leads round in a circle and not a folder. Name another folder with --save-dir",
        .build =
            [](Stage& stage) {
                MakeLinksInACircle(stage.root / "linked");
                stage.arguments = {"--save-dir", (stage.root / "linked/save").string()};
            },
    },
    {
        .name = "ASaveThatIsLinksInACircle",
        .program = Program::Game,
        .expect = Expect::Refusal,
        .said = "save.db is a link that leads round in a circle and not a file",
        .build =
            [](Stage& stage) {
                fs::rename(stage.save / SaveFile::kFileName, stage.root / "kept.db");
                MakeLinksInACircle(stage.save / SaveFile::kFileName);
            },
        .check =
            [](const Stage& stage, const Outcome&) {
                EXPECT_TRUE(fs::is_symlink(stage.save / SaveFile::kFileName)) << "moved aside";
                EXPECT_FALSE(fs::exists(stage.save / "unreadable-1.db")) << "moved aside";
            },
    },
    {
        .name = "AServicesFolderOfTheHomeFolderAlone",
        .program = Program::Driver,
        .expect = Expect::Play,
        .said = "",
        .build =
            [](Stage& stage) {
                fs::create_directory(stage.root / "home");
                stage.environment["HOME"] = (stage.root / "home").string();
                std::ofstream(stage.save / "settings.toml") << "services_folder = \"~\"\n";
                // Past the sign-in, which the title starts after a second.
                stage.script = "launch\nwait 3\n";
            },
        .check =
            [](const Stage& stage, const Outcome&) {
                ExpectProgressIn(stage.save);
                EXPECT_TRUE(fs::exists(stage.root / "home/services.db"));
                EXPECT_FALSE(fs::exists(stage.save / "~"));
            },
    },
    {
        .name = "AServicesFolderFromHomeWithoutAHome",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "settings.toml:1: services_folder = \"~/sync\" begins at the home folder, but HOME is not set",
        .build =
            [](Stage& stage) {
                stage.environment["HOME"] = "";
                std::ofstream(stage.save / "settings.toml") << "services_folder = \"~/sync\"\n";
            },
        .check =
            [](const Stage& stage, const Outcome&) {
                ExpectProgressIn(stage.save);
                EXPECT_FALSE(fs::exists(stage.save / "~"));
            },
    },
    {
        .name = "AnEmptyNameForTheSaveFolder",
        .program = Program::Game,
        .expect = Expect::Refusal,
        .said = "--save-dir names no folder",
        .build =
            [](Stage& stage) {
                // A stranger's save where the game was started.
                stage.workingFolder = stage.save;
                stage.arguments = {"--save-dir", ""};
            },
        .check =
            [](const Stage& stage, const Outcome&) {
                ExpectProgressIn(stage.save);
                EXPECT_FALSE(fs::exists(stage.save / "services"));
                EXPECT_FALSE(fs::exists(stage.save / "unreadable-1.db"));
            },
    },
    {
        .name = "AFileNamedAsTheSaveFolder",
        .program = Program::Game,
        .expect = Expect::Refusal,
        .said = "is a file and not a folder. Name another folder with --save-dir",
        .build =
            [](Stage& stage) {
                stage.arguments = {"--save-dir", (stage.save / "save.db/saves").string()};
            },
    },
    {
        .name = "TheMessageBoxOfARefusalEndsWithTheGame",
        .program = Program::Game,
        .expect = Expect::Refusal,
        .said = "is a file and not a folder. Name another folder with --save-dir",
        .build =
            [](Stage& stage) {
                InstallABoxThatWaitsForAClick(stage);
                stage.arguments = {"--save-dir", (stage.save / "save.db/saves").string()};
            },
        .check =
            [](const Stage& stage, const Outcome&) {
                ExpectProgressIn(stage.save);
                for (const char* stream : {"output", "log"}) {
                    const std::vector<pid_t> holders = HoldersOf(stage.root / stream);
                    EXPECT_THAT(holders, testing::IsEmpty()) << "they hold its " << stream;
                    for (const pid_t holder : holders) kill(holder, SIGKILL);
                }
            },
    },
    {
        .name = "AnXdgDataHomeThatIsAFile",
        .program = Program::Game,
        .expect = Expect::Refusal,
        .said = "is a file and not a folder. Point XDG_DATA_HOME at a folder",
        .build =
            [](Stage& stage) {
                stage.arguments = {};
                stage.environment["XDG_DATA_HOME"] = (stage.save / SaveFile::kFileName).string();
            },
    },
    {
        .name = "AStoreLinkThatRunsAScript",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "settings.toml:2: store_link = \"javascript:alert(1)\" is not a page on the web",
        .build =
            [](Stage& stage) {
                std::ofstream(stage.save / "settings.toml") << "offline = true\nstore_link = \"javascript:alert(1)\"\n";
            },
    },
    {
        .name = "AShareLinkWithControlCharacters",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = R"(settings.toml:1: share_link = "https://example.org/\x1b[2J\x0dfile:///etc/passwd" is not)",
        .build =
            [](Stage& stage) {
                std::ofstream(stage.save / "settings.toml")
                    << "share_link = \"https://example.org/\\u001b[2J\\rfile:///etc/passwd\"\n";
            },
    },
    {
        .name = "AShareLinkInOtherLetters",
        .program = Program::Game,
        .expect = Expect::Play,
        .said = "with a name in other letters in its punycode form, which begins with \"xn--\"",
        .build =
            [](Stage& stage) {
                std::ofstream(stage.save / "settings.toml") << "share_link = \"https://\u4f8b\u3048.jp\"\n";
            },
        .check =
            [](const Stage&, const Outcome& outcome) {
                EXPECT_THAT(outcome.log,
                            HasSubstr("settings.toml:1: share_link = \"https://\u4f8b\u3048.jp\" is not a"));
            },
    },
    {
        .name = "EventsThroughALinkToAnotherFile",
        .program = Program::Driver,
        .expect = Expect::Play,
        .said = "analytics.jsonl (it is a link)",
        .build =
            [](Stage& stage) {
                std::ofstream(stage.root / "letter.txt") << "Dear friend,\n";
                fs::create_symlink(stage.root / "letter.txt", stage.save / "analytics.jsonl");
                stage.script = "launch\narea 3\nwait 120\n";
            },
        .check =
            [](const Stage& stage, const Outcome&) {
                ExpectProgressIn(stage.save);
                EXPECT_EQ(BytesOf(stage.root / "letter.txt"), "Dear friend,\n");
            },
    },
    {
        .name = "EventsIntoAPipe",
        .program = Program::Driver,
        .expect = Expect::Play,
        .said = "analytics.jsonl (it is a pipe)",
        .build =
            [](Stage& stage) {
                MakePipe(stage.save / "analytics.jsonl");
                stage.script = "launch\narea 3\nwait 120\n";
            },
    },
    {
        .name = "EventsOnAFullDisk",
        .program = Program::Driver,
        .expect = Expect::Play,
        .said = "analytics.jsonl (the disk is full)",
        .build =
            [](Stage& stage) {
                // The file has room for a few bytes more, and the save for all that it writes.
                constexpr rlim_t kLargest = 4 << 20;
                const std::string line = R"({"time":1,"event":"game_over"})"
                                         "\n";
                std::ofstream events(stage.save / "analytics.jsonl");
                for (rlim_t size = 0; size + 2 * line.size() < kLargest; size += line.size()) events << line;
                stage.fileSizeLimit = rlimit{kLargest, kLargest};
                stage.script = "launch\narea 3\nwait 120\narea 3\nwait 120\n";
            },
        .check =
            [](const Stage& stage, const Outcome&) {
                ExpectProgressIn(stage.save);
                const std::string events = BytesOf(stage.save / "analytics.jsonl");
                EXPECT_TRUE(events.ends_with("}\n")) << "a part of a line is left";
            },
    },
    // A kill cut the move of a damaged save short.
    KilledWhileMovingAside(
        "AKillBetweenTheMovesOfTheSaveAndOfItsLog",
        [](const fs::path& save) { fs::rename(save / SaveFile::kFileName, save / "unreadable-1.db"); }),
    KilledWhileMovingAside("AKillOnceTheSaveIsMovedWithTheNewNameOfItsLog",
                           [](const fs::path& save) {
                               fs::create_hard_link(save / "save.db-wal", save / "unreadable-1.db-wal");
                               fs::rename(save / SaveFile::kFileName, save / "unreadable-1.db");
                           }),
    KilledWhileMovingAside(
        "AKillBeforeTheSaveIsMoved",
        [](const fs::path& save) { fs::create_hard_link(save / "save.db-wal", save / "unreadable-1.db-wal"); }),
    {
        .name = "AnotherProgramHoldsTheSave",
        .program = Program::Game,
        .expect = Expect::Refusal,
        .said = "Another program is holding the save",
        .build =
            [](Stage& stage) {
                LeaveInTheLog(stage.save, "UPDATE store SET value = 60 WHERE key = 'playerGem'");
                HoldTheSave(stage, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
            },
        .check = [](const Stage& stage,
                    const Outcome&) { EXPECT_EQ(ValueIn(stage.save / SaveFile::kFileName, "playerGem"), "60"); },
    },
    {
        .name = "AnIntactSaveWithItsLogOnAReadOnlyDisk",
        .program = Program::Driver,
        .expect = Expect::Play,
        .said = "save.db (its folder is read-only)",
        .build =
            [](Stage& stage) {
                LeaveInTheLog(stage.save, "UPDATE store SET value = 77 WHERE key = 'playerGem'");
                fs::remove(stage.save / "save.db-shm");
                const auto readOnly = std::make_shared<ReadOnly>(stage.save);
                if (readOnly->IsWritable()) stage.skip = "this machine cannot make a folder read-only";
                stage.held = readOnly;
                stage.script = "launch\nreport\n";
            },
        .check =
            [](const Stage& stage, const Outcome& outcome) {
                EXPECT_THAT(outcome.output, HasSubstr(R"("playerGem":77,)"));
                EXPECT_THAT(outcome.log, Not(HasSubstr("cannot be read")));
                EXPECT_FALSE(fs::exists(stage.save / "unreadable-1.db"));
            },
    },
    {
        .name = "ThreeMillionKeysThatAreNotTheGames",
        .program = Program::Driver,
        .expect = Expect::Play,
        .said = "",
        .build =
            [](Stage& stage) {
                AddStrangeKeys(stage.save, kStrangeKeys);
                stage.script = "launch\nreport\n";
            },
        .check =
            [](const Stage& stage, const Outcome& outcome) {
                EXPECT_THAT(outcome.output, HasSubstr(R"("playerGem":50,)"));
                EXPECT_THAT(outcome.output, Not(HasSubstr("strange")));
                // Held in memory, they would take hundreds of MiB.
                constexpr double kMostMoreMib = 50;
                EXPECT_LT(outcome.peakMemory, PeakMemoryOnAPlainSave(stage) + kMostMoreMib);
                EXPECT_EQ(ValueIn(stage.save / SaveFile::kFileName, "strange3999999"), "2999999") << "kept in the file";
            },
    },
};

void PrintTo(const Case& hostile, std::ostream* out) {
    *out << hostile.name;
}

class HostileFilesTest : public testing::TestWithParam<Case> {
protected:
    TemporaryFolder temporary;
};

TEST_P(HostileFilesTest, EndsOnItsOwnKeepsTheProgressAndSaysWhatIsWrong) {
    const Case& hostile = GetParam();
    Stage stage(temporary / "");
    SaveProgress(stage.save);
    hostile.build(stage);
    if (!stage.skip.empty()) GTEST_SKIP() << stage.skip;

    const Outcome outcome = RunOn(hostile.program, stage, hostile.said);
    stage.held.reset();
    EXPECT_THAT(outcome.log, HasSubstr(hostile.said));
    if (hostile.expect == Expect::Refusal) {
        EXPECT_NE(outcome.status, 0) << outcome.log;
        EXPECT_THAT(outcome.log, Not(HasSubstr(kRunning)));
    } else {
        EXPECT_EQ(outcome.status, 0) << outcome.log;
    }
    hostile.check(stage, outcome);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFilesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace platform
