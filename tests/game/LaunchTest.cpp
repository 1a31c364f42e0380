/*
 * Checks what the back key does on the title and during a game, and how the on-screen log drops
 * its lines. Both depend on elapsed time, so the waits are part of each case.
 */
#include "GameTest.h"
#include "content/DevelopmentAids.h"
#include "game/core/dev/DebugText.h"

namespace game {
namespace {

using BackKeyTest = GameTest;
using DebugTextTest = GameTest;

TEST_F(BackKeyTest, OnlyTwoPressesWithinASecondQuitFromTheTitle) {
    Launch();
    Back();
    Wait(1.5);
    // This press comes 1.5 seconds after the first, too late to quit, but it starts a new second
    // in which the next one counts.
    Back();
    EXPECT_FALSE(Device().quitAsked);
    Wait(0.5);
    Back();
    EXPECT_TRUE(Device().quitAsked);
}

TEST_F(BackKeyTest, PausesAGameAndNeverResumesOrQuitsIt) {
    PlayArea();
    for (int press = 0; press < 3; ++press) {
        Back();
        Wait(0.3);
        EXPECT_EQ(Time::Scale(), 0);
    }
    EXPECT_FALSE(Device().quitAsked);
}

TEST_F(DebugTextTest, KeepsTwentyLinesAndDropsThemOneByOneAfterAMinute) {
    Launch();
    EXPECT_EQ(DebugText::instance, nullptr) << "a player never sees it";
    content::AddDevelopmentAid(content::Aid::Log);
    for (int line = 1; line <= 21; ++line) DebugText::Show(std::to_string(line));
    // A reference, so the later checks read the text as it is by then.
    const std::string& shown = DebugText::instance->TXT_Debug->text;

    Wait(59);
    EXPECT_TRUE(shown.starts_with("2\n3\n") && shown.ends_with("\n21\n")) << shown;
    Wait(10);
    EXPECT_TRUE(shown.starts_with("3\n")) << shown;
    Wait(2);
    EXPECT_TRUE(shown.starts_with("4\n")) << shown;
}

}  // namespace
}  // namespace game
