// What the save costs a frame, and what it costs while another program holds it.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "Results.h"
#include "Samples.h"
#include "engine/system/Store.h"
#include "platform/SaveFile.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using engine::Store;

constexpr int kFramesEachWay = 2000;

/// A frame's write of a change, as a quest's progress with every hit.
Samples FramesOfWrites(Store& store, int& tally) {
    Samples frames;
    for (int frame = 0; frame < kFramesEachWay; ++frame) {
        Store::SetInt("enemiesKilled", ++tally);
        const Clock::time_point start = Clock::now();
        store.Flush();
        frames.Add(MillisecondsSince(start));
    }
    return frames;
}

// The same writes to a save that nobody else holds, and to one that another program holds for as long as they last.
void HeldSave(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const fs::path folder = fs::temp_directory_path() / fmt::format("kolvarin-bench-save-{}", getpid());
        fs::create_directories(folder);
        {
            platform::SaveFile save(folder, {"enemiesKilled"});
            Store store(&save);
            int tally = 0;
            const Samples free = FramesOfWrites(store, tally);

            sqlite3* other = nullptr;
            sqlite3_open((folder / platform::SaveFile::kFileName).c_str(), &other);
            const std::unique_ptr<sqlite3, int (*)(sqlite3*)> holder(other, sqlite3_close);
            sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            const Samples held = FramesOfWrites(store, tally);
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);

            state.SetIterationTime((free.Sum() + held.Sum()) / 1000);
            Results::Set("save.free", free.Median());
            Results::Set("save.held", held.Median());
            Results::Set("save.heldMost", held.Most());
        }
        fs::remove_all(folder);
    }
}
BENCHMARK(HeldSave)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
