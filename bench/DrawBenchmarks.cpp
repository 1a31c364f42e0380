// What drawing a fight costs: the draw calls, and the frame rate in a real window.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

#include "Game.h"
#include "Results.h"
#include "Samples.h"
#include "drive/Shortcuts.h"
#include "drive/bot/Bot.h"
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

// Each page that is not always in memory is loaded in the frame that first shows it: an area's scenery, a boss, the
// letters of a language or a menu's pictures. The frame that loads it, timed from the moment it begins to the moment it
// is presented, is what a player would feel.
void FirstUseOfAPage(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("there is no display: run it under Xvfb");
    for ([[maybe_unused]] auto _ : state) {
        const Game game;
        const platform::Display display(platform::Display::Kind::OnScreen, game.Settings().width,
                                        game.Settings().height);
        SDL_RenderSetVSync(display.Renderer(), 0);
        platform::DrawListRenderer renderer(display.Renderer());
        const SDL_Rect view = game.View().Area();
        const auto frame = [&](std::initializer_list<std::size_t> pages) {
            DrawList list{.pages = engine::Atlas::Get().Pages()};
            for (const std::size_t page : pages) list.batches.push_back({.page = page});
            const Clock::time_point start = Clock::now();
            renderer.Render(list, view);
            SDL_RenderPresent(display.Renderer());
            return MillisecondsSince(start);
        };
        frame({});
        const double usual = frame({});
        double worst = 0;
        double worstTexels = 0;
        for (std::size_t page = 0; page < engine::Atlas::Get().Pages().size(); ++page) {
            const engine::AtlasPage& shown = engine::Atlas::Get().Pages()[page];
            if (shown.kind == 0) continue;
            const double milliseconds = frame({page});
            if (milliseconds > worst) {
                worst = milliseconds;
                worstTexels = static_cast<double>(shown.width) * shown.height;
            }
        }
        Results::Set("firstUse.worst", worst);
        Results::Set("firstUse.texels", worstTexels);
        Results::Set("firstUse.usual", usual);
        state.counters["worst_ms"] = worst;
    }
}
BENCHMARK(FirstUseOfAPage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
