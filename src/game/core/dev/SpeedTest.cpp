/*
 * Waits one frame, then times two identical runs back to back and logs both.
 */
#include "game/core/dev/SpeedTest.h"

#include <chrono>

#include "engine/system/Log.h"

namespace game {

Routine SpeedTest::IE_Measure() {
    co_await NextFrame;
    const long first = MillisecondsOfOneRun();
    const long second = MillisecondsOfOneRun();
    Log::Info("Result1 : {}ms", first);
    Log::Info("Result2 : {}ms", second);
}

long SpeedTest::MillisecondsOfOneRun() {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    // Each round builds a new vector and moves it into the member, which releases the buffer of
    // the round before.
    for (int round = 0; round < 10'000'000; ++round) a_ = std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8};
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

}  // namespace game
