#include <gmock/gmock.h>

#include <thread>

#include "platform/Sqlite.h"

namespace platform::sqlite {
namespace {

using namespace std::chrono_literals;

/// A step that takes long in a single instruction, as the check of a huge file or the reading of a huge row does.
void TakeLong(sqlite3_context* context, int, sqlite3_value**) {
    std::this_thread::sleep_for(10ms);
    sqlite3_result_int(context, 1);
}

// Each statement runs far fewer instructions than the progress handler waits for between two looks at the clock.
TEST(SqliteTest, ATimeLimitFromOutsideCutsShortStatementsOfFewButLongSteps) {
    const Connection connection = Connect(":memory:", "mode=memory");
    sqlite3_create_function_v2(connection.get(), "take_long", 0, SQLITE_UTF8, nullptr, &TakeLong, nullptr, nullptr,
                               nullptr);
    constexpr int kStatements = 100;
    int ran = 0;
    {
        const TimeLimitFromOutside limit(connection.get(), 100ms);
        try {
            for (; ran < kStatements; ++ran) {
                Statement(connection.get(), "SELECT count(take_long()) FROM (VALUES (1), (2), (3))").Step();
            }
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Code(), SQLITE_INTERRUPT);
        }
    }
    EXPECT_LT(ran, kStatements / 2);
    EXPECT_TRUE(Statement(connection.get(), "SELECT 1").Step()) << "the limit outlived itself";
}

}  // namespace
}  // namespace platform::sqlite
