/*
 * Runs command scripts through the driver and checks the text that comes back, or steps a session
 * by hand where a test must act between frames. Drive gives each script a session of its own, so
 * two scripts share what was saved only when both are given the same save folder. The last test
 * breaks the game on purpose through the session's advance hook, to see that a soak reports it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "TemporaryFolder.h"
#include "drive/Script.h"
#include "drive/Soak.h"
#include "engine/system/Log.h"

namespace drive {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

std::string Drive(const std::string& script, const SessionSettings& settings = {}) {
    Session session(settings);
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(session, in, out);
    return out.str();
}

// Cuts from the last "hash" key to the end of the report. Without such a key rfind gives npos, and
// substr throws std::out_of_range.
std::string HashIn(const std::string& report) {
    return report.substr(report.rfind("\"hash\""));
}

TEST(Driver, TheSameSeedAndScriptGiveTheSameGameWhetherItIsDrawnOrNot) {
    const TemporaryFolder folder;
    const std::string before = "set firstPlay 4\nlaunch\narea 1\nmonkey 10\n";
    const std::string after = "monkey 10\nreport\n";
    const std::string report = Drive(before + after);
    EXPECT_THAT(report, HasSubstr("\"errors\":0"));
    // The shot stands between two runs of the monkey, so a picture that moved the game on by a
    // frame or drew a random number would change the report.
    EXPECT_EQ(Drive(before + "shot " + (folder / "shot.png").string() + "\n" + after), report);
    EXPECT_NE(HashIn(Drive(before + after, {.seed = 2})), HashIn(report));
}

// The window draws every frame, those between the loading of a scene and its first set-up too.
TEST(Driver, EveryMomentOfTheLaunchCanBeDrawn) {
    Session session({.width = 160, .height = 90, .framesPerSecond = 50});
    session.Start();
    EXPECT_TRUE(session.WaitUntil([&] {
        // The wait's own condition draws, so a picture is taken each time the condition is checked
        // on the way to the title.
        session.Photograph();
        return session.ReachedTitle();
    }));
}

TEST(Driver, WritesTheStoreByTypeAndKeepsItOnlyInAGivenFolder) {
    const TemporaryFolder folder;
    const SessionSettings kept{.saveFolder = folder / "save"};
    // Keys of the game that a launch leaves alone: a save is read for no others.
    Drive(
        "# a comment\n\nset AdsTimer -7 # another\nset deaths 0.5\nset questsCleared off\nset masterSwitch \"7\"\n"
        "set musicSwitch \"say \\\"hi\\\"\"\n",
        kept);
    // A second session over the same folder, so these values have been through the save. The form
    // of a word decides its type: -7 and 0.5 come back as numbers, off as text, and a quoted 7
    // stays text.
    EXPECT_THAT(Drive("launch\nreport", kept),
                AllOf(HasSubstr(R"("state":"title")"), HasSubstr(R"("AdsTimer":-7,)"), HasSubstr(R"("deaths":0.5,)"),
                      HasSubstr(R"("questsCleared":"off",)"), HasSubstr(R"("masterSwitch":"7",)"),
                      HasSubstr(R"("musicSwitch":"say \"hi\"",)")));
}

TEST(Driver, ABadLineIsAnErrorThatNamesIt) {
    // "launch" is an error because the session has been launched by then, and 4000000000 lies
    // beyond the 2147483647 that a signed 32-bit number can hold.
    const char* const lines[] = {"dance",         "wait",    "wait soon", "wait -1",         "wait nan",
                                 "back back",     "area 11", "boss 104",  "spawn 1 0 0",     "immortal maybe",
                                 "press Nothing", "launch",  "set a \"b", "set a 4000000000"};
    Session session;
    const auto run = [&](const std::string& line) {
        std::istringstream script("\n" + line);
        std::ostringstream out;
        RunScript(session, script, out);
    };
    EXPECT_THAT([&] { run("report"); }, ThrowsMessage<DriveError>(HasSubstr("launched first")));
    session.Launch();
    for (const std::string line : lines) {
        EXPECT_THAT([&] { run(line); }, ThrowsMessage<DriveError>(HasSubstr("line 2 (" + line + ")")));
    }
}

// From a fresh save, through the first hint, the end screens, the popups and the equipment panel, by touches alone.
TEST(Driver, ACampaignPlaysOnThroughTheMenusAndTellsEachMilestone) {
    const std::string out = Drive("launch\ncampaign 0.2\nreport\n");
    EXPECT_THAT(out, HasSubstr("first game over after"));
    EXPECT_THAT(out, HasSubstr("weapon 1 won (Abandoned Sword)"));
    EXPECT_THAT(out, HasSubstr("area 2 opened"));
    EXPECT_THAT(out, HasSubstr("boss 100: beaten"));
    EXPECT_THAT(out, Not(HasSubstr("STUCK")));
    EXPECT_THAT(out, AllOf(HasSubstr(R"("state":"title")"), HasSubstr(R"("errors":0)")));
    EXPECT_THAT(out, ContainsRegex(R"("selectedWeaponID":[1-9])"));
}

// Past the first lesson, a hero who stands still must soon fall.
TEST(Driver, AHeroLeftAloneDiesWithinTwoMinutes) {
    const std::string out =
        Drive("set firstPlay 4\nlaunch\npress TapToStart\nwait 0.7\npress PlayTheArea\nidle 1800\n");
    const std::string lived = "the hero lived ";
    // Has to stop the test here: without the text, find gives npos, adding the 15 characters wraps
    // round to 14, and the number would be read from an unrelated place.
    ASSERT_THAT(out, HasSubstr(lived));
    EXPECT_LT(std::stod(out.substr(out.find(lived) + lived.size())), 120) << out;
}

TEST(Driver, ASoakOfBotAndMonkeyFromAFreshSaveFindsNoFault) {
    EXPECT_THAT(Drive("launch\nsoak 600\n", {.seed = 3, .framesPerSecond = 30}),
                HasSubstr("soak over after 600 s: 0 faults"));
}

TEST(Driver, ASoakTellsOfAnErrorOrASlowedClockThatComesMidGame) {
    const struct {
        std::function<void()> fault;
        std::string_view told;
    } cases[] = {
        {[] {
             // The hook brings this fault about again at every step, so without the check the
             // count would soon be more than 1.
             if (engine::Log::ErrorCount() == 0) engine::Log::Error("a test's error");
         },
         "1 errors logged"},
        {[] { engine::Time::SetScale(0.5f); }, "the time scale stayed at 0.5"},
    };
    for (const auto& each : cases) {
        Session session;
        session.Launch();
        // Takes the place of the session's own step, so it must advance the engine itself. The
        // fault begins after 200 of the 300 seconds and is renewed at each step, even if the game
        // sets the clock right again.
        session.advance = [&each](engine::Engine& engine, float seconds) {
            engine.Advance(seconds);
            if (engine::Time::RealNow() > 200) each.fault();
        };
        std::ostringstream out;
        EXPECT_FALSE(RunSoak(session, 300, out));
        EXPECT_THAT(out.str(), HasSubstr(each.told));
    }
}

}  // namespace
}  // namespace drive
