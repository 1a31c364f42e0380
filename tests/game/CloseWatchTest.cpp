#include <gmock/gmock.h>

#include "CloseWatch.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// As a game whose services' worker never comes back: the test ends at the limit, and says why.
TEST(CloseWatchDeathTest, AGameThatDoesNotCloseEndsTheTestAtTheLimit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_DEATH(
        {
            CloseWatch watch(100ms);
            watch.Start();
            std::this_thread::sleep_for(1h);
        },
        "did not close within 100 ms: .* the services' worker, is stuck");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(CloseWatch, AGameThatClosesInTimeGoesOn) {
    const auto start = std::chrono::steady_clock::now();
    {
        CloseWatch watch(1h);
        watch.Start();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "the watch ends with the close";
}

}  // namespace
}  // namespace game
