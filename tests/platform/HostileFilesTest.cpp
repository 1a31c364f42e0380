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
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "TemporaryFolder.h"
#include "platform/SaveFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;
using testing::Not;

constexpr auto kLongestRun = std::chrono::seconds(20);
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
};

struct Outcome {
    /// The exit status, or -1 when a signal ended the program.
    int status = -1;
    std::string log;
    /// The most memory that the program held, in MiB.
    double peakMemory = 0;
};

enum class Program { Game, Driver };
enum class Expect { Refusal, Play };

fs::path Beside(const char* program) {
    return fs::read_symlink("/proc/self/exe").parent_path() / program;
}

double PeakMemory(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

[[noreturn]] void BecomeTheProgram(Program program, const Stage& stage, const fs::path& log, const fs::path& script) {
    if (chdir(stage.workingFolder.c_str()) != 0) _exit(127);
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME"}) unsetenv(variable);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LANGUAGE", "en", 1);
    for (const auto& [name, value] : stage.environment) setenv(name.c_str(), value.c_str(), 1);
    if (stage.fileSizeLimit) {
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &*stage.fileSizeLimit);
    }
    const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    dup2(logFile, STDERR_FILENO);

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
    if (child == 0) BecomeTheProgram(program, stage, log, script);

    Outcome outcome;
    const Clock::time_point deadline = Clock::now() + kLongestRun;
    std::optional<Clock::time_point> stopAt;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        outcome.log = BytesOf(log);
        const bool saidAll =
            outcome.log.find(kRunning) != std::string::npos && outcome.log.find(awaited) != std::string::npos;
        if (program == Program::Game && saidAll && !stopAt) stopAt = Clock::now() + kAFewFrames;
        if (stopAt && Clock::now() >= *stopAt) {
            outcome.peakMemory = PeakMemory(child);
            kill(child, SIGTERM);
            stopAt = Clock::time_point::max();
        }
        if (Clock::now() > deadline) {
            ADD_FAILURE() << "it did not end on its own, and was killed:\n" << outcome.log;
            kill(child, SIGKILL);
        }
        std::this_thread::sleep_for(kGlance);
    }
    outcome.log = BytesOf(log);
    if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
}

/// A save that has been played, as the game writes it.
void SaveProgress(const fs::path& folder) {
    SaveFile save(folder);
    save.Load();
    ASSERT_TRUE(save.Commit(kProgress));
}

/// Play may add to the progress, but nothing may take any of it away.
void ExpectProgressIn(const fs::path& folder) {
    for (const auto& [key, value] : kProgress) {
        const std::string now = ValueIn(folder / SaveFile::kFileName, key);
        EXPECT_GE(std::atoi(now.c_str()), std::get<int>(value)) << key << " holds \"" << now << '"';
    }
}

void MakePipe(const fs::path& file) {
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0) << file;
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

const Case kCases[] = {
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

    const Outcome outcome = RunOn(hostile.program, stage, hostile.said);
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
