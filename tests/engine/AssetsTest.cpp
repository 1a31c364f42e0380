#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/data/Assets.h"

namespace engine {
namespace {

// Clips, effects and tables are made once and shared by every copy that asks for them, by type and name.
TEST(AssetsTest, WhatIsSharedIsMadeOnceForEachTypeAndName) {
    const Assets assets("nowhere");
    int made = 0;
    const auto make = [&made] { return ++made; };
    const int& first = Assets::Shared<int>("clips/a", make);
    EXPECT_EQ(&Assets::Shared<int>(std::string("clips/a"), make), &first);
    EXPECT_EQ(Assets::Shared<int>("clips/b", make), 2);
    EXPECT_EQ(Assets::Shared<long>("clips/a", [] { return 7L; }), 7);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(made, 2);
}

TEST(AssetsTest, WhatFailedToBeMadeIsTriedAgain) {
    const Assets assets("nowhere");
    EXPECT_THROW(Assets::Shared<int>("broken", []() -> int { throw std::runtime_error("damaged"); }),
                 std::runtime_error);
    EXPECT_EQ(Assets::Shared<int>("broken", [] { return 3; }), 3);
}

}  // namespace
}  // namespace engine
