// Turns the figures into the table's rows, each beside its target.

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "Results.h"
#include "Table.h"

namespace bench {
namespace {

// A floor, in multiples of real time: the play row is met at or above it, where most limits here
// are ceilings.
constexpr double kFastestPlay = 100;
// A ratio of two frame times, so 1.05 allows the switched-off copies to add a twentieth to a quiet
// frame.
constexpr double kMostIdleCost = 1.05;
constexpr double kCrowdMedian = 1;
constexpr double kCrowdP99 = 2;
constexpr double kMostOverBareStep = 2;
// A ratio between two slopes, not a time: a further fighter in a large crowd may cost up to half
// as much again as one in a small crowd.
constexpr double kMostSlopeGrowth = 1.5;
constexpr double kMostDrawCalls = 30;
constexpr double kFramesPerSecond = 60;
// In milliseconds: 1000 / 60 is about 16.67, which the table shows as 16.7.
constexpr double kFrameBudget = 1000 / kFramesPerSecond;
// A percentage of frames, not a count or a share between 0 and 1.
constexpr double kMostMissed = 1;
/// A first showing may cost this much more than the frames after it, which is less than a page takes to load.
constexpr double kMostOverTheFramesAfter = 2;
// In seconds from the start of the process. The row for the first light adds it to the darkness,
// which gives 1.4 s.
constexpr double kFirstPicture = 0.4;
/// The title opens on a second of black, by design.
constexpr double kDarkness = 1;
// In MiB, and compared strictly: a peak of exactly 200 does not meet it.
constexpr double kMostMemory = 200;
/// Trying again at every frame while another program holds the save may cost no more than writing to it.
constexpr double kMostOverAWrite = 1;
/// The letters of every name and folder are worth an eighth of what every start unpacks, and no more.
constexpr double kMostLettersShare = 0.125;
constexpr double kMostGrowth = 1;

/// Adds the row only if every figure that it needs was measured.
void AddIf(std::initializer_list<const char*> names, const std::function<Row(const std::vector<double>&)>& make) {
    // Filled in the order of the names, so f[0] in a row's function is the first name in its list.
    // Reordering a list without its function would put the wrong figures in the row without any
    // error.
    std::vector<double> figures;
    for (const char* name : names) {
        const std::optional<double> figure = Results::Get(name);
        // Tests whether the figure exists, not its value, so a measured 0 still makes a row.
        // Leaving before the row is made lets its function index every figure unchecked. A row
        // left out does not count as missed either, since Table::AllMet looks only at rows that
        // were added.
        if (!figure) return;
        figures.push_back(*figure);
    }
    Table::Add(make(figures));
}

/// What a frame of play costs, quiet or crowded.
void AddFrameRows() {
    AddIf({"pool.copies", "pool.with", "pool.without"}, [](const auto& f) {
        // The target is judged on the unrounded ratio: 0.208 / 0.200 ms = 1.04 is met, while 1.052
        // prints as 1.05 and is not.
        const double ratio = f[1] / f[2];
        return Row{fmt::format("Quiet frame with the pool's {:.0f} switched-off copies, against none", f[0]),
                   fmt::format("{:.3f} / {:.3f} ms = {:.2f}", f[1], f[2], ratio),
                   fmt::format("at most {:.2f}", kMostIdleCost), ratio <= kMostIdleCost};
    });
    // Just the steady frames decide: one that allocates is enough to miss the target. The figures
    // for all frames are there for comparison.
    AddIf({"alloc.steady", "alloc.steadyAllocating", "alloc.frames", "alloc.allocating"}, [](const auto& f) {
        return Row{"Steady frames of play that allocate (no label changed, no object made)",
                   fmt::format("{:.0f} of {:.0f} ({:.0f} of all {:.0f} frames)", f[1], f[0], f[3], f[2]), "none",
                   f[1] == 0};
    });
    // The speed alone decides; the median and the 99th percentile are shown beside it.
    AddIf({"play.speed", "play.median", "play.p99"}, [](const auto& f) {
        return Row{"Ordinary play, headless, with the bot: times real time",
                   fmt::format("{:.0f} (frame {:.3f} ms median, {:.3f} ms p99)", f[0], f[1], f[2]),
                   fmt::format("at least {:.0f}", kFastestPlay), f[0] >= kFastestPlay};
    });
    AddIf({"crowd.50.median"}, [](const auto& f) {
        return Row{"50 fighters and 200 shots: a frame but its drawing, median", fmt::format("{:.3f} ms", f[0]),
                   fmt::format("at most {:.0f} ms", kCrowdMedian), f[0] <= kCrowdMedian};
    });
    AddIf({"crowd.50.p99"}, [](const auto& f) {
        return Row{"50 fighters and 200 shots: a frame but its drawing, 99th percentile",
                   fmt::format("{:.3f} ms", f[0]), fmt::format("at most {:.0f} ms", kCrowdP99), f[0] <= kCrowdP99};
    });
    // Uses the same median as the crowd's own row, so a slower frame can miss both targets, while
    // a slower bare step only eases this one.
    AddIf({"crowd.50.median", "crowd.50.bare"}, [](const auto& f) {
        const double ratio = f[0] / f[1];
        return Row{"50 fighters and 200 shots: the frame against a bare Box2D step of the same bodies",
                   fmt::format("{:.3f} / {:.3f} ms = {:.2f}", f[0], f[1], ratio),
                   fmt::format("at most {:.0f}", kMostOverBareStep), ratio <= kMostOverBareStep};
    });
    AddIf({"crowd.5.median", "crowd.10.median", "crowd.20.median", "crowd.30.median", "crowd.40.median",
           "crowd.50.median"},
          [](const auto& f) {
              // A cost that grows faster than the crowd shows as a steeper slope among the larger crowds.
              const double lower = (f[2] - f[0]) / (20 - 5);
              // Milliseconds for each further fighter. With 0.10 ms at 5 and 0.25 ms at 20 the
              // lower slope is 0.15 / 15 = 0.010; with 0.35 ms at 30 and 0.59 ms at 50 the upper
              // is 0.24 / 20 = 0.012. The growth is then 1.2, which is met. A fixed cost in every
              // frame cancels out of both slopes. The sizes 10 and 40 are printed but do not enter
              // the sum.
              const double upper = (f[5] - f[3]) / (50 - 30);
              const double growth = upper / lower;
              return Row{"Cost of one more fighter (and 4 shots), 30 to 50 against 5 to 20",
                         fmt::format("{:.1f} / {:.1f} us = {:.2f} (frame: {:.3f}, {:.3f}, {:.3f}, {:.3f}, {:.3f}, "
                                     "{:.3f} ms at 5, 10, 20, 30, 40, 50)",
                                     upper * 1000, lower * 1000, growth, f[0], f[1], f[2], f[3], f[4], f[5]),
                         fmt::format("at most {:.1f}", kMostSlopeGrowth), growth <= kMostSlopeGrowth};
          });
}

/// What the screen shows, and how soon after launch.
void AddScreenRows() {
    AddIf({"draw.fight", "draw.crowd", "draw.boss"}, [](const auto& f) {
        // The worst of the three fights decides: 12, 31 and 20 calls miss a target of 30.
        const double most = std::max({f[0], f[1], f[2]});
        return Row{"Draw calls in a fight, most in any frame",
                   fmt::format("{:.0f} in play, {:.0f} with 50 fighters and 200 shots, {:.0f} against a boss", f[0],
                               f[1], f[2]),
                   fmt::format("at most {:.0f}", kMostDrawCalls), most <= kMostDrawCalls};
    });
    // Both halves must hold, since a good average rate can hide single slow frames, which the 99th
    // percentile brings out.
    AddIf({"screen.free.fps", "screen.free.p99"}, [](const auto& f) {
        return Row{"A fight drawn at 1280x720 under Xvfb with llvmpipe, not waiting for the refresh: frames a second",
                   fmt::format("{:.0f} (frame {:.1f} ms p99)", f[0], f[1]),
                   fmt::format("{:.0f} or more, p99 at most {:.1f} ms", kFramesPerSecond, kFrameBudget),
                   f[0] >= kFramesPerSecond && f[1] <= kFrameBudget};
    });
    // The rate has one frame a second of slack, so 59.2 is met, provided that no more than 1% of
    // frames missed a refresh.
    AddIf({"screen.synced.fps", "screen.synced.late"}, [](const auto& f) {
        return Row{"The same, waiting for the refresh as the game does: frames shown a second",
                   fmt::format("{:.1f} ({:.1f}% of frames missed a refresh)", f[0], f[1]),
                   fmt::format("{:.0f}, at most {:.0f}% missed", kFramesPerSecond, kMostMissed),
                   f[0] >= kFramesPerSecond - 1 && f[1] <= kMostMissed};
    });
    AddIf({"firstUse.worst", "firstUse.after", "firstUse.texels", "firstUse.lateFirst", "firstUse.late"},
          [](const auto& f) {
              // The limit is on the difference, not on the worst frame itself: 9.0 ms against 7.5
              // ms is 1.5 ms over and is met. A single page that was not ready misses the target
              // whatever the times are. The number of pages loaded late is only shown.
              return Row{
                  "Drawing a frame that shows a page of pictures for the first time in play (an area, a boss, a "
                  "language, a menu), against the frames after it: the most it costs over them",
                  fmt::format("{:.1f} ms against {:.1f} ms, for {:.1f} million texels; {:.0f} not ready (of "
                              "{:.0f} pages loaded late, shown again too)",
                              f[0], f[1], f[2] / 1e6, f[3], f[4]),
                  fmt::format("none not ready, at most {:.0f} ms over", kMostOverTheFramesAfter),
                  f[3] == 0 && f[0] - f[1] <= kMostOverTheFramesAfter};
          });
    // The slowest launch decides, not the median: a median of 0.35 s with a slowest of 0.42 s is
    // not met.
    AddIf({"launch.shown", "launch.shownMost"}, [](const auto& f) {
        return Row{"From launch to the window and its first frame, under Xvfb",
                   fmt::format("{:.3f} s median, {:.3f} s slowest", f[0], f[1]),
                   fmt::format("at most {:.1f} s", kFirstPicture), f[1] <= kFirstPicture};
    });
    // Counted from the same start as the window's row, not from the moment the window appears.
    // Here the median decides.
    AddIf({"launch.light"}, [](const auto& f) {
        return Row{"From launch to the intro's first light, after the title's second of darkness",
                   fmt::format("{:.3f} s median", f[0]), fmt::format("at most {:.1f} s", kDarkness + kFirstPicture),
                   f[0] <= kDarkness + kFirstPicture};
    });
}

// The rows ask for their figures separately, so a run of only the drawn or only the undrawn play
// still fills its own rows.
void AddMemoryRows() {
    AddIf({"letters.bold", "letters.extraBold", "letters.page"}, [](const auto& f) {
        constexpr double kBytesPerTexel = 4;
        constexpr double kBytesPerMib = 1024 * 1024;
        const auto mib = [&](double texels) { return texels * kBytesPerTexel / kBytesPerMib; };
        // A ratio of texels, so the bytes for each texel matter only to the sizes that are
        // printed. On a page of 2048x2048, which is 16 MiB, two fonts of 1 MiB each make 2 / 16 =
        // 12.5%, which just meets the target.
        const double share = (f[0] + f[1]) / f[2];
        return Row{
            "The Latin letters, with those of names beyond Latin-1 (bold only): their share of the page always "
            "in memory, and so of its memory and its unpacking at the start",
            fmt::format("{:.1f} MiB bold + {:.1f} MiB extra bold of {:.1f} MiB = {:.1f}%", mib(f[0]), mib(f[1]),
                        mib(f[2]), 100 * share),
            fmt::format("at most {:.1f}%", 100 * kMostLettersShare), share <= kMostLettersShare};
    });
    // The figure is the highest peak among the launches, not a median.
    AddIf({"launch.memory"}, [](const auto& f) {
        return Row{"Peak memory of the game on its title, real window", fmt::format("{:.0f} MiB", f[0]),
                   fmt::format("under {:.0f} MiB", kMostMemory), f[0] < kMostMemory};
    });
    // Both plays set the minutes, so it is the drawn peak that decides whether this row appears.
    AddIf({"memory.minutes", "memory.drawn.peak"}, [](const auto& f) {
        return Row{fmt::format("Peak memory in {:.0f} minutes of play, every area twice, drawn by llvmpipe", f[0]),
                   fmt::format("{:.0f} MiB", f[1]), fmt::format("under {:.0f} MiB", kMostMemory), f[1] < kMostMemory};
    });
    // The peak after the last minute less the peak after the tenth: 151.2 - 150.6 = 0.6 MiB is
    // met.
    AddIf({"memory.drawn.growth"}, [](const auto& f) {
        return Row{"What the second round through the areas adds to that peak: an hour would hold the same",
                   fmt::format("{:.1f} MiB", f[0]), fmt::format("at most {:.0f} MiB", kMostGrowth),
                   f[0] <= kMostGrowth};
    });
    // The growth counts as well as the peak: a low peak that grows by more than 1 MiB in the
    // second round is not met.
    AddIf({"memory.undrawn.peak", "memory.undrawn.growth"}, [](const auto& f) {
        return Row{"The game's own part: the same play with nothing drawn, and what its second round adds",
                   fmt::format("{:.0f} MiB; {:.1f} MiB", f[0], f[1]), fmt::format("under {:.0f} MiB", kMostMemory),
                   f[0] < kMostMemory && f[1] <= kMostGrowth};
    });
}

void AddSaveRows() {
    AddIf({"save.held", "save.free", "save.heldMost"}, [](const auto& f) {
        // At a limit of 1, the median held write may take as long as the free one and no longer.
        // The slowest is only shown.
        const double ratio = f[0] / f[1];
        return Row{"A frame's write to a save that another program holds, against one that nobody does: median",
                   fmt::format("{:.3f} / {:.3f} ms = {:.2f} (slowest held {:.3f} ms)", f[0], f[1], ratio, f[2]),
                   fmt::format("at most {:.0f}", kMostOverAWrite), ratio <= kMostOverAWrite};
    });
}

}  // namespace

// Call this once, after the benchmarks have run: the figures are read at this moment, and a second
// call would add every row again. The order of the calls is the order of the rows in the table.
void AddRows() {
    AddFrameRows();
    AddSaveRows();
    AddScreenRows();
    AddMemoryRows();
}

}  // namespace bench
