// Measures the game's speed and memory, and prints each figure beside its target.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>
#include <thread>

#include "Results.h"
#include "Table.h"

namespace bench {

int PlayForMemory(int minutes, std::string_view how);
void AddRows();

}  // namespace bench

int main(int argc, char** argv) {
    // The long play whose memory is measured runs in a process of its own, so that nothing else counts toward it.
    if (argc == 4 && std::strcmp(argv[1], "--play-for-memory") == 0) {
        return bench::PlayForMemory(std::atoi(argv[2]), argv[3]);
    }

    // Timings mean most on an idle machine: the table says how busy this one was when it began.
    std::array<double, 3> load{};
    getloadavg(load.data(), 3);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bench::AddRows();
    std::cout << fmt::format("\nOn {} cores, with a load of {:.1f} from other work at the start:\n\n",
                             std::thread::hardware_concurrency(), load[0])
              << bench::Table::Text();
    return bench::Table::AllMet() ? 0 : 2;
}
