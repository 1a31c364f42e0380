// The frame without its drawing: how fast play runs, what switched-off copies and crowds cost, and what a frame
// allocates.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <map>

#include "Allocations.h"
#include "BareWorld.h"
#include "Game.h"
#include "Results.h"
#include "Samples.h"
#include "Table.h"
#include "drive/bot/Bot.h"
#include "engine/ui/Label.h"
#include "game/core/Pool.h"

namespace bench {
namespace {

using engine::Engine;
using engine::GameObject;

/// Each area in turn, for this long.
constexpr double kPlayInEachArea = 30;
constexpr std::array kAreasPlayed{1, 3, 5, 7, 10};

/// Lets the first uses of pictures, clips and sounds pass before a frame counts as steady.
constexpr double kWarmUp = 20;
constexpr double kCountedPlay = 120;
constexpr int kMostStacksShown = 6;
constexpr int kFramesShownOfAStack = 8;

constexpr int kQuietRounds = 20;
constexpr double kQuietSecondsEachWay = 2;

constexpr double kCrowdWarmUp = 2;
constexpr int kCrowdFrames = 900;
constexpr int kShotsPerFighter = 4;
constexpr int kFramesBetweenBareWorlds = 60;
constexpr int kBareStepsTimed = 10;

// Ordinary play, the hero kept alive so that the bot never stops, through areas from the first to the last.
void OrdinaryPlay(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Game game;
        Samples frames;
        game.advance = [&](Engine& engine, float seconds) {
            const Clock::time_point start = Clock::now();
            engine.Advance(seconds);
            frames.Add(MillisecondsSince(start));
        };
        double played = 0;
        double wall = 0;
        for (const int area : kAreasPlayed) {
            game.PlayArea(area);
            drive::Bot bot(game);
            const double from = engine::Time::RealNow();
            const Clock::time_point start = Clock::now();
            bot.Play(kPlayInEachArea);
            wall += MillisecondsSince(start) / 1000;
            played += engine::Time::RealNow() - from;
        }
        state.SetIterationTime(wall);
        Results::Set("play.speed", played / wall);
        Results::Set("play.median", frames.Median());
        Results::Set("play.p99", frames.Percentile(0.99));
    }
}
BENCHMARK(OrdinaryPlay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

/// Takes every pooled copy out of the scene and puts it back: the same scene, with and without them.
class PoolCopies {
public:
    PoolCopies() {
        for (int kind = 0; kind < game::kKindCount; ++kind) {
            for (const game::Pool::Copy& copy : game::Pool::instance->CopiesOf(game::Kind{kind})) {
                if (!copy.object->ActiveSelf()) copies_.push_back({copy.object, copy.object->Parent()});
            }
        }
    }

    std::size_t Count() const { return copies_.size(); }

    void TakeOut() {
        for (const auto& [copy, parent] : copies_) copy->SetParent(aside_);
    }
    void PutBack() {
        for (const auto& [copy, parent] : copies_) copy->SetParent(*parent);
    }

private:
    std::vector<std::pair<GameObject*, GameObject*>> copies_;
    /// Not in the scene, so that nothing under it is ever switched on.
    GameObject aside_{"Aside"};
};

// The hero alone on a quiet field, with the pool's switched-off copies in the scene and without them, in turns.
void SwitchedOffCopies(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Game game;
        game.PlayArea(2);
        game.Clear();
        game.Wait(1);
        Samples with;
        Samples without;
        Samples* current = &with;
        game.advance = [&](Engine& engine, float seconds) {
            const Clock::time_point start = Clock::now();
            engine.Advance(seconds);
            current->Add(MillisecondsSince(start));
        };
        PoolCopies copies;
        for (int round = 0; round < kQuietRounds; ++round) {
            current = &with;
            game.Wait(kQuietSecondsEachWay);
            copies.TakeOut();
            current = &without;
            game.Wait(kQuietSecondsEachWay);
            copies.PutBack();
        }
        state.SetIterationTime((with.Sum() + without.Sum()) / 1000);
        Results::Set("pool.copies", static_cast<double>(copies.Count()));
        Results::Set("pool.with", with.Median());
        Results::Set("pool.without", without.Median());
    }
}
BENCHMARK(SwitchedOffCopies)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Tells whether a frame changed the text of a label or made an object, the two things that may allocate.
class Changes {
public:
    void Before() {
        texts_.clear();
        for (const GameObject* object : Game::AllObjects()) {
            if (const auto* label = object->Get<engine::Label>()) texts_.push_back(label->text);
        }
        nextId_ = NextId();
    }

    bool After() {
        // The probe took an id of its own.
        const bool made = NextId() != nextId_ + 1;
        std::vector<std::string> before = std::move(texts_);
        Before();
        return made || texts_ != before;
    }

private:
    static std::uint32_t NextId() { return GameObject("Probe").Id(); }

    std::vector<std::string> texts_;
    std::uint32_t nextId_ = 0;
};

std::string StackText(const std::vector<std::string>& stack) {
    std::string text;
    int shown = 0;
    for (const std::string& frame : stack) {
        // The allocator and the counting itself.
        const bool unnamed = frame.find("(+0x") != std::string::npos;
        if (unnamed || frame.find("operator new") != std::string::npos || frame.find("bench::") != std::string::npos) {
            continue;
        }
        if (shown++ == kFramesShownOfAStack) break;
        text += fmt::format("{}    {}", text.empty() ? "" : "\n", frame);
    }
    return text;
}

// Ordinary play, counting what each frame allocates, its picture included. A frame in which a label changes or a
// weapon is made may.
void SteadyAllocations(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Game game;
        game.advance = [](Engine& engine, float seconds) {
            engine.Advance(seconds);
            engine.Draw();
        };
        game.PlayArea(2);
        drive::Bot bot(game);
        bot.Play(kWarmUp);

        Changes changes;
        changes.Before();
        int frames = 0;
        int allocating = 0;
        int steady = 0;
        int steadyAllocating = 0;
        std::map<std::string, int> stacks;
        CountAllocations::KeepStacks(true);
        game.advance = [&](Engine& engine, float seconds) {
            std::size_t count = 0;
            {
                const CountAllocations counting;
                engine.Advance(seconds);
                engine.Draw();
                count = counting.Count();
            }
            std::vector<std::vector<std::string>> kept = CountAllocations::TakeStacks();
            ++frames;
            allocating += count > 0 ? 1 : 0;
            if (changes.After()) return;
            ++steady;
            if (count == 0) return;
            ++steadyAllocating;
            for (const auto& stack : kept) ++stacks[StackText(stack)];
        };
        bot.Play(kCountedPlay);
        CountAllocations::KeepStacks(false);
        game.advance = &Engine::Advance;

        Results::Set("alloc.frames", frames);
        Results::Set("alloc.allocating", allocating);
        Results::Set("alloc.steady", steady);
        Results::Set("alloc.steadyAllocating", steadyAllocating);
        std::vector<std::pair<int, std::string>> worst;
        worst.reserve(stacks.size());
        for (const auto& [stack, count] : stacks) worst.emplace_back(count, stack);
        std::ranges::sort(worst, std::greater{});
        if (worst.size() > kMostStacksShown) worst.resize(kMostStacksShown);
        for (const auto& [count, stack] : worst) {
            Table::Note(fmt::format("A steady frame allocated here, {} times:\n{}\n", count, stack));
        }
    }
}
BENCHMARK(SteadyAllocations)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A crowd of fighters, four shots in flight for each, and no drawing. The argument counts the hero.
void Crowd(benchmark::State& state) {
    const auto fighters = static_cast<int>(state.range(0));
    Game game;
    game.PlayArea(2);
    game.Clear();
    game.SendEnemies(fighters - 1);
    for (int frame = 0; frame < kCrowdWarmUp * game.Settings().framesPerSecond; ++frame) {
        game.KeepShotsFlying(fighters * kShotsPerFighter);
        game.RunFrame();
    }

    Samples frames;
    Samples bareSteps;
    double lastFrame = 0;
    game.advance = [&](Engine& engine, float seconds) {
        const Clock::time_point start = Clock::now();
        engine.Advance(seconds);
        lastFrame = MillisecondsSince(start);
    };
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        game.KeepShotsFlying(fighters * kShotsPerFighter);
        game.RunFrame();
        frames.Add(lastFrame);
        state.SetIterationTime(lastFrame / 1000);
        if (++frame % kFramesBetweenBareWorlds != 0) continue;
        const std::vector<GameObject*> objects = Game::AllObjects();
        BareWorld bare(objects);
        bare.TimedStep();
        for (int step = 0; step < kBareStepsTimed; ++step) bareSteps.Add(bare.TimedStep());
        state.counters["bodies"] = bare.BodyCount();
    }
    state.counters["median_ms"] = frames.Median();
    state.counters["p99_ms"] = frames.Percentile(0.99);
    state.counters["bare_ms"] = bareSteps.Median();
    const std::string name = fmt::format("crowd.{}.", fighters);
    Results::Set(name + "median", frames.Median());
    Results::Set(name + "p99", frames.Percentile(0.99));
    Results::Set(name + "bare", bareSteps.Median());
}
BENCHMARK(Crowd)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(30)
    ->Arg(40)
    ->Arg(50)
    ->Iterations(kCrowdFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
