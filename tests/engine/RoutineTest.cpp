/*
 * Starts coroutines on a component, moves time on with Run and checks when they are resumed and
 * when they are dropped. The Actor's routines leave their trace in a log or a counter, and each
 * test compares it with the moments at which the waits fall due.
 */
#include "EngineTest.h"

namespace engine {
namespace {

struct Actor : Component {
    std::string log;
    int count = 0;

    Routine Repeat(Wait wait) {
        while (true) {
            co_await wait;
            ++count;
        }
    }

    Routine Say(char letter, Wait wait) {
        log += letter;
        co_await wait;
        log += static_cast<char>(std::toupper(letter));
    }

    Routine SayBoth() {
        co_await Say('a', Seconds(1));
        co_await Say('b', Seconds(1));
    }

    Routine StopEverything() {
        co_await NextFrame;
        // A routine may stop itself while it runs: the step in hand still goes on to the next
        // co_await, and after that it is not resumed.
        StopAllRoutines();
        log += "finished its step";
        co_await NextFrame;
        log += " and went on";
    }
};

using Routines = EngineTest;

TEST_F(Routines, BeginInsideTheCallerAndResumeInTheOrderOfStarting) {
    auto& actor = MakeWith<Actor>();
    actor.StartRoutine(actor.Say('a', Seconds(0.1f)));
    // This wait is the shorter one, yet B must come after A: both are over by the end of the run,
    // and the order of starting decides.
    actor.StartRoutine(actor.Say('b', RealSeconds(0.09f)));
    EXPECT_EQ(actor.log, "ab");
    Run(0.1f);
    EXPECT_EQ(actor.log, "abAB");
}

TEST_F(Routines, KeepTheirPaceAtAnyFrameRateAndFollowTheirOwnClock) {
    // Each case runs for 2 real seconds. Seconds(0.1f) at scale 0.5 gives 2 * 0.5 / 0.1 = 10
    // resumes. Seconds(0.02f) at 20 fps has only 40 frames for its 100 resumes, so one frame must
    // resume a routine several times.
    const struct {
        Wait wait;
        float scale;
        int fps;
        int resumes;
    } cases[] = {{Seconds(0.02f), 1, 60, 100}, {Seconds(0.02f), 1, 20, 100},   {Seconds(0.1f), 0.5f, 144, 10},
                 {Seconds(0.1f), 0, 60, 0},    {RealSeconds(0.1f), 0, 60, 20}, {NextStep, 0.02f, 240, 100},
                 {NextStep, 0, 60, 0},         {EndOfFrame, 0, 60, 120}};
    for (const auto& each : cases) {
        auto& actor = MakeWith<Actor>();
        Time::SetScale(each.scale);
        actor.StartRoutine(actor.Repeat(each.wait));
        Run(2, each.fps);
        EXPECT_NEAR(actor.count, each.resumes, 1) << "case " << &each - cases;
    }
}

TEST_F(Routines, AwaitOtherRoutinesAndAreStoppedInsideThem) {
    auto& actor = MakeWith<Actor>();
    RoutineHandle handle = actor.StartRoutine(actor.SayBoth());
    Run(1.5f);
    EXPECT_TRUE(handle);
    // The log by time: a at 0 s, A and b at 1 s, the stop at 1.5 s. B would be due at 2 s, so
    // stopping the outer routine must end the inner one too.
    Component::StopRoutine(handle);
    Run(1);
    EXPECT_EQ(actor.log, "aAb");
}

TEST_F(Routines, MayStopThemselves) {
    auto& actor = MakeWith<Actor>();
    const RoutineHandle handle = actor.StartRoutine(actor.StopEverything());
    Run(1);
    EXPECT_EQ(actor.log, "finished its step");
    EXPECT_FALSE(handle);
}

TEST_F(Routines, EndWhenTheirObjectIsSwitchedOff) {
    auto& actor = MakeWith<Actor>();
    actor.StartRoutine(actor.Repeat(NextStep));
    actor.Object().SetActive(false);
    actor.Object().SetActive(true);
    Run(1);
    EXPECT_EQ(actor.count, 0);
}

TEST_F(Routines, OverlappingHoldsFreezeTimeUntilTheLastIsGone) {
    auto& first = MakeWith<TimeHold>();
    auto& second = MakeWith<TimeHold>();
    // The 1 set while both holds are up must not show until the second is gone.
    Time::SetScale(1);
    first.Object().SetActive(false);
    EXPECT_EQ(Time::Scale(), 0);
    second.Object().SetActive(false);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace engine
