// What drawing a fight costs: the draw calls, and the frame rate in a real window.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <set>
#include <thread>

#include "Game.h"
#include "Results.h"
#include "Samples.h"
#include "drive/Shortcuts.h"
#include "drive/bot/Bot.h"
#include "game/core/GM.h"
#include "game/core/Saved.h"
#include "game/screens/AreaListScroller.h"
#include "platform/DrawListRenderer.h"
#include "platform/Sdl.h"

namespace bench {
namespace {

using engine::DrawList;
using engine::Engine;

constexpr double kFightSeconds = 30;
constexpr int kCrowdFighters = 50;
constexpr int kCrowdShots = 200;
constexpr int kCrowdFrames = 300;
// The four challenge bosses and the gem boss, each of whom has a page of pictures of its own.
constexpr std::array kBossStages{100, 101, 102, 103, 200};
constexpr double kBossSeconds = 10;
constexpr double kScreenFightSeconds = 20;
constexpr double kFrameBudget = 1000.0 / 60;
constexpr double kMissedRefresh = 1.5 * kFrameBudget;
// Enough to open all ten areas.
constexpr int kPlayedAreas = 10;
constexpr int kEnoughGems = 1'000'000;
constexpr int kEnoughScore = 1'000'000;
constexpr int kEveryHint = 4;
constexpr double kLookingAround = 1;
constexpr double kAreaSeconds = 4;
// A first showing is set against the median of so many frames after it.
constexpr std::size_t kFramesAfter = 5;

int DrawCalls(const DrawList& list) {
    // A batch whose clip is empty is never sent.
    return static_cast<int>(std::ranges::count_if(list.batches, [](const DrawList::Batch& batch) {
        return batch.clip.Size().x >= 1 && batch.clip.Size().y >= 1;
    }));
}

// The picture of every frame is made, though nothing shows it: in play with the bot, then in the largest crowd.
void DrawCallsInAFight(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Game game;
        int most = 0;
        game.advance = [&](Engine& engine, float seconds) {
            engine.Advance(seconds);
            most = std::max(most, DrawCalls(engine.Draw()));
        };
        game.PlayArea(4);
        drive::Bot(game).Play(kFightSeconds);
        Results::Set("draw.fight", most);

        most = 0;
        game.Clear();
        game.SendEnemies(kCrowdFighters - 1);
        for (int frame = 0; frame < kCrowdFrames; ++frame) {
            game.KeepShotsFlying(kCrowdShots);
            game.RunFrame();
        }
        Results::Set("draw.crowd", most);
        state.counters["most"] = most;

        most = 0;
        for (const int stage : kBossStages) {
            drive::StartBoss(stage);
            drive::SetImmortal(true);
            drive::Bot(game).Play(kBossSeconds);
        }
        Results::Set("draw.boss", most);
    }
}
BENCHMARK(DrawCallsInAFight)->Iterations(1)->Unit(benchmark::kSecond);

// The bot's fight, drawn in a real window as the game draws it, each frame presented. Waiting for the display's
// refresh, as the game does, shows whether it keeps up; not waiting shows how much room is left.
void FightOnScreen(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("there is no display: run it under Xvfb");
    const bool waits = state.range(0) != 0;
    for ([[maybe_unused]] auto _ : state) {
        Game game;
        const platform::Display display(platform::Display::Kind::OnScreen, game.Settings().width,
                                        game.Settings().height);
        SDL_ShowWindow(display.Window());
        if (!waits) SDL_RenderSetVSync(display.Renderer(), 0);
        platform::DrawListRenderer renderer(display.Renderer());
        bool counting = false;
        Samples frames;
        game.advance = [&](Engine& engine, float seconds) {
            const Clock::time_point start = Clock::now();
            SDL_PumpEvents();
            engine.Advance(seconds);
            renderer.Render(engine.Draw(), game.View().Area());
            SDL_RenderPresent(display.Renderer());
            if (counting) frames.Add(MillisecondsSince(start));
        };
        game.PlayArea(4);
        counting = true;
        drive::Bot(game).Play(kScreenFightSeconds);

        state.SetIterationTime(frames.Sum() / 1000);
        const std::string name = waits ? "screen.synced." : "screen.free.";
        Results::Set(name + "fps", 1000 * static_cast<double>(frames.Size()) / frames.Sum());
        Results::Set(name + "p99", frames.Percentile(0.99));
        // Waiting, a frame is late only when it misses a refresh and the one before shows twice.
        Results::Set(name + "late", 100 * frames.ShareOver(waits ? kMissedRefresh : kFrameBudget));
    }
}
BENCHMARK(FightOnScreen)->ArgName("waits")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

/// Draws the frames of the real game in a window, paced as the game paces them, and times the drawing of each. A frame
/// that shows something of a page for the first time is set against the frames that follow it, which show the same
/// screen with the page in memory. The game's own part of a frame is left out, as what a scene does when it starts
/// would hide what the page costs.
class FirstShowings {
public:
    /// The first showing that costs most over the frames after it.
    struct Worst {
        double milliseconds = 0;
        double after = 0;
        double texels = 0;
    };

    explicit FirstShowings(Game& game)
        : game_(game),
          display_(platform::Display::Kind::OnScreen, game.Settings().width, game.Settings().height),
          renderer_(display_.Renderer()) {
        SDL_ShowWindow(display_.Window());
        SDL_RenderSetVSync(display_.Renderer(), 0);
        game.advance = [this](Engine& engine, float seconds) { Frame(engine, seconds); };
    }
    ~FirstShowings() { game_.advance = &Engine::Advance; }
    FirstShowings(const FirstShowings&) = delete;
    FirstShowings& operator=(const FirstShowings&) = delete;

    Worst WorstShowing() const {
        Worst worst{.milliseconds = -1, .after = 0};
        for (std::size_t index = 0; index < frames_.size(); ++index) {
            if (frames_[index].texels == 0) continue;
            Samples after;
            for (std::size_t next = index + 1; next < frames_.size() && after.Size() < kFramesAfter; ++next) {
                if (frames_[next].texels == 0) after.Add(frames_[next].milliseconds);
            }
            if (after.Empty()) continue;
            const Worst showing{frames_[index].milliseconds, after.Median(), frames_[index].texels};
            if (showing.milliseconds - showing.after > worst.milliseconds - worst.after) worst = showing;
        }
        return worst;
    }
    /// First showings whose page was not ready, and all the loads that were late, of pages shown again too.
    int LateFirstShowings() const { return lateFirstShowings_; }
    int LateLoads() const { return renderer_.LateLoads(); }

private:
    struct Drawn {
        double milliseconds;
        /// Of the pages that it shows for the first time.
        double texels;
    };

    void Frame(Engine& engine, float seconds) {
        const Clock::time_point start = Clock::now();
        SDL_PumpEvents();
        engine.Advance(seconds);
        const DrawList& list = engine.Draw();
        const double texels = NewlyShownTexels(list);
        const int lateBefore = renderer_.LateLoads();
        const Clock::time_point drawing = Clock::now();
        renderer_.Render(list, game_.View().Area());
        SDL_RenderPresent(display_.Renderer());
        frames_.push_back({MillisecondsSince(drawing), texels});
        if (texels != 0 && renderer_.LateLoads() > lateBefore) ++lateFirstShowings_;
        // The game sleeps out the rest of the refresh, which leaves the unpacking thread its time.
        std::this_thread::sleep_until(start + std::chrono::microseconds(std::lround(1000 * kFrameBudget)));
    }

    double NewlyShownTexels(const DrawList& list) {
        double texels = 0;
        for (const DrawList::Batch& batch : list.batches) {
            const engine::AtlasPage& page = list.pages[batch.page];
            if (page.kind != 0 && shown_.insert(batch.page).second) {
                texels += static_cast<double>(page.width) * page.height;
            }
        }
        return texels;
    }

    Game& game_;
    platform::Display display_;
    platform::DrawListRenderer renderer_;
    std::set<std::size_t> shown_;
    std::vector<Drawn> frames_;
    int lateFirstShowings_ = 0;
};

/// Every area open, as to a player who has played them all and seen every hint.
void OpenEveryArea() {
    game::Saved::firstPlay.Set(kEveryHint);
    game::Saved::playerGem.Set(kEnoughGems);
    for (int area = 0; area < kPlayedAreas; ++area) game::Saved::AreaScore(area).Set(kEnoughScore);
}

/// As a player goes into an area: the title, the list of areas, a tap that brings the area to the middle and another
/// that chooses it.
void ChooseArea(Game& game, int number) {
    drive::LeaveTheGame();
    game.Wait(kLookingAround);
    game::GM::instance->TapToStart();
    game.Wait(kLookingAround);
    game::AreaListScroller::instance->PressPan(number - 1);
    game.Wait(kLookingAround);
    game::AreaListScroller::instance->PressPan(number - 1);
    game.Wait(kAreaSeconds);
}

// Each page that is not always in memory is first shown in the course of play: an area's scenery, a boss, the letters
// of a language or a menu's pictures. The frame that first shows one, timed from its start to its presentation, is
// what a player would feel, after the game has had its chance to make the page ready.
void FirstUseOfAPage(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("there is no display: run it under Xvfb");
    for ([[maybe_unused]] auto _ : state) {
        FirstShowings::Worst worst{.milliseconds = -1};
        int lateFirst = 0;
        int late = 0;
        const auto count = [&](const FirstShowings& showings) {
            const FirstShowings::Worst showing = showings.WorstShowing();
            if (showing.milliseconds - showing.after > worst.milliseconds - worst.after) worst = showing;
            lateFirst += showings.LateFirstShowings();
            late += showings.LateLoads();
        };
        {
            Game game;
            FirstShowings showings(game);
            game.Launch();
            OpenEveryArea();
            for (int area = 1; area <= kPlayedAreas; ++area) ChooseArea(game, area);
            for (const int stage : kBossStages) {
                drive::StartBoss(stage);
                drive::SetImmortal(true);
                drive::Bot(game).Play(kBossSeconds);
            }
            count(showings);
        }
        for (const char* language : {"Korean", "Japanese"}) {
            Game game({.language = language});
            FirstShowings showings(game);
            game.Launch();
            game.Wait(kLookingAround);
            count(showings);
        }
        Results::Set("firstUse.worst", worst.milliseconds);
        Results::Set("firstUse.after", worst.after);
        Results::Set("firstUse.texels", worst.texels);
        Results::Set("firstUse.lateFirst", lateFirst);
        Results::Set("firstUse.late", late);
        state.counters["over_ms"] = worst.milliseconds - worst.after;
        state.counters["late"] = lateFirst;
    }
}
BENCHMARK(FirstUseOfAPage)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
