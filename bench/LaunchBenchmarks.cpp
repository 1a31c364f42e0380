// The real game's launch under Xvfb, and the memory that play takes.

#include <SDL_events.h>
#include <SDL_render.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "Game.h"
#include "Results.h"
#include "Samples.h"
#include "WindowWatch.h"
#include "drive/bot/Bot.h"
#include "engine/draw/Atlas.h"
#include "platform/DrawListRenderer.h"
#include "platform/Sdl.h"

extern char** environ;

namespace bench {
namespace {

namespace fs = std::filesystem;
using engine::Engine;

constexpr int kLaunches = 5;
constexpr double kLongestLaunch = 10;
constexpr auto kGlance = std::chrono::milliseconds(2);
constexpr auto kTitleSettles = std::chrono::seconds(3);
constexpr const char* kTitle = "Kolvarin The Zorrin";

/// Each area for a minute, twice over.
constexpr int kAreaCount = 10;
constexpr int kMinutesOfPlay = 2 * kAreaCount;
// A picture for every few frames: enough to hold every picture that play needs, at a fraction of the cost.
constexpr int kFramesPerPicture = 12;
constexpr double kKibPerMib = 1024;
constexpr double kSecondsInAMinute = 60;
constexpr std::string_view kDrawn = "drawn";

fs::path Here() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

/// The most memory that the process has held so far, in MiB.
double PeakMemory(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / kKibPerMib;
    }
    return 0;
}

/// Starts the game on a save of its own, and stops it when this goes.
class Launched {
public:
    explicit Launched(const fs::path& save) {
        const std::string program = (Here() / "kolvarin").string();
        const std::string saveArgument = save.string();
        std::array<char*, 4> arguments{const_cast<char*>(program.c_str()), const_cast<char*>("--save-dir"),
                                       const_cast<char*>(saveArgument.c_str()), nullptr};
        // Its messages, such as that there is no sound device, would only clutter the table.
        posix_spawn_file_actions_t quiet{};
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failure = posix_spawn(&process_, program.c_str(), &quiet, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (failure != 0) throw std::runtime_error("the game cannot be started: " + program);
    }
    ~Launched() {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;

    pid_t Process() const { return process_; }

private:
    pid_t process_ = 0;
};

// From the start of the program to its window, and to the first light in it, as a player would see them. The title
// begins with a breath of darkness before its intro.
void FirstPicture(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("there is no display: run it under Xvfb");
    for ([[maybe_unused]] auto _ : state) {
        Samples shown;
        Samples light;
        double memory = 0;
        for (int launch = 0; launch < kLaunches; ++launch) {
            const fs::path save = fs::temp_directory_path() / fmt::format("kolvarin-bench-{}-{}", getpid(), launch);
            fs::create_directories(save);
            const Clock::time_point start = Clock::now();
            {
                const Launched game(save);
                WindowWatch watch(kTitle);
                const auto seconds = [&] { return MillisecondsSince(start) / 1000; };
                while (!watch.IsShown() && seconds() < kLongestLaunch) std::this_thread::sleep_for(kGlance);
                shown.Add(seconds());
                while (!watch.ShowsLight() && seconds() < kLongestLaunch) std::this_thread::sleep_for(kGlance);
                light.Add(seconds());
                std::this_thread::sleep_for(kTitleSettles);
                memory = std::max(memory, PeakMemory(game.Process()));
            }
            fs::remove_all(save);
        }
        state.SetIterationTime(light.Sum());
        Results::Set("launch.shown", shown.Median());
        Results::Set("launch.shownMost", shown.Most());
        Results::Set("launch.light", light.Median());
        Results::Set("launch.memory", memory);
    }
}
BENCHMARK(FirstPicture)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The Latin letters of both weights are always in memory, on the page that every start unpacks, so their share of
// that page is their share of its memory and of its unpacking. The bold one also holds the letters that names and
// folders may have beyond Latin-1.
void LettersAlwaysInMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const Game game;
        const auto texelsOf = [](const engine::Sprite& sprite) {
            const engine::Vec2 size = sprite.copies.front().texels;
            return static_cast<double>(size.x) * size.y;
        };
        const engine::AtlasPage& page = engine::Atlas::Get().Pages().front();
        Results::Set("letters.bold", texelsOf(*engine::Picture("fonts/bold")));
        Results::Set("letters.extraBold", texelsOf(*engine::Picture("fonts/extra-bold")));
        Results::Set("letters.page", static_cast<double>(page.width) * page.height);
    }
}
BENCHMARK(LettersAlwaysInMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Plays for a span in a second process of this program, which tells its peak memory after each minute. Drawn, it
// holds the pictures in this process's memory, as a graphics driver without a card of its own does.
void MemoryInPlay(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    if (drawn && !std::getenv("DISPLAY")) return state.SkipWithError("there is no display: run it under Xvfb");
    for ([[maybe_unused]] auto _ : state) {
        const std::string command =
            fmt::format("'{}' --play-for-memory {} {}", fs::read_symlink("/proc/self/exe").string(), kMinutesOfPlay,
                        drawn ? kDrawn : "undrawn");
        const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(command.c_str(), "r"), pclose);
        std::vector<double> peaks;
        std::array<char, 64> line{};
        while (child && std::fgets(line.data(), line.size(), child.get())) peaks.push_back(std::atof(line.data()));
        if (peaks.size() != kMinutesOfPlay) return state.SkipWithError("the play for memory stopped early");
        const std::string name = drawn ? "memory.drawn." : "memory.undrawn.";
        Results::Set("memory.minutes", kMinutesOfPlay);
        Results::Set(name + "peak", peaks.back());
        // Whatever the second round through the areas adds, every later round would add again.
        Results::Set(name + "growth", peaks.back() - peaks[kAreaCount - 1]);
    }
}
BENCHMARK(MemoryInPlay)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int PlayForMemory(int minutes, std::string_view how) {
    Game game;
    std::unique_ptr<platform::Display> display;
    std::unique_ptr<platform::DrawListRenderer> renderer;
    if (how == kDrawn) {
        display = std::make_unique<platform::Display>(platform::Display::Kind::OnScreen, game.Settings().width,
                                                      game.Settings().height);
        SDL_RenderSetVSync(display->Renderer(), 0);
        renderer = std::make_unique<platform::DrawListRenderer>(display->Renderer());
    }
    long frame = 0;
    game.advance = [&](Engine& engine, float seconds) {
        engine.Advance(seconds);
        if (!renderer || ++frame % kFramesPerPicture != 0) return;
        SDL_PumpEvents();
        renderer->Render(engine.Draw(), game.View().Area());
        SDL_RenderPresent(display->Renderer());
    };
    for (int minute = 0; minute < minutes; ++minute) {
        game.PlayArea(minute % kAreaCount + 1);
        drive::Bot(game).Play(kSecondsInAMinute);
        std::printf("%.1f\n", PeakMemory(getpid()));
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace bench
