/*
 * Checks when enemies come, by reading the generator's tallies after measured waits. The ordinary
 * waves are played with an immortal hero, and killing whatever is alive drives them from stage to
 * stage. The first game is tested apart, since its grunts are held back until the player taps open
 * ground.
 */
#include "GameTest.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/LevelController.h"
#include "game/enemies/TypeOfEnemy.h"
#include "game/fighters/AttackInfo.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

int Spawned(Kind kind) {
    // Dropped ones are counted as well, so the number tells how many the waves have asked for.
    return Generator::TallyOf(kind).spawned + Generator::TallyOf(kind).dropped;
}

class WavesTest : public GameTest {
protected:
    void PlayUnharmed(int area) {
        PlayArea(area);
        SkipTheAvoidLesson();
        Player::instance->immortal = true;
    }

    static void KillEveryone() {
        AttackInfo blow;
        blow.power = 100;
        for (TypeOfEnemy* enemy : AllLive<TypeOfEnemy>()) enemy->Damaged(blow);
    }

    bool FightUntil(const std::function<bool()>& condition, double limit) {
        // The condition has a side effect: each time it is checked, all live enemies are struck
        // first.
        return WaitUntil(
            [&] {
                KillEveryone();
                return condition();
            },
            limit);
    }
};

TEST_F(WavesTest, AGroupWaitsForTheFieldToBeCleared) {
    PlayUnharmed(1);
    // Grunts may have come before this point, so the test counts only from here on.
    const int before = Spawned(Kind::Enemy0);
    Wait(1.1);
    EXPECT_EQ(Spawned(Kind::Enemy0) - before, 0);
    Wait(0.2);
    EXPECT_EQ(Spawned(Kind::Enemy0) - before, 1);
    // With nobody killed, the group stops at seven however long the wait. The eighth comes only
    // after the field is cleared.
    Wait(20);
    EXPECT_EQ(Spawned(Kind::Enemy0) - before, 7);

    ASSERT_TRUE(FightUntil([] { return LevelController::instance->level == 2; }, 15));
    EXPECT_EQ(Spawned(Kind::Enemy0) - before, 8);
    EXPECT_EQ(Spawned(Kind::Enemy10), 1);
}

TEST_F(WavesTest, TheLastStageRepeatsAtItsOwnSpeed) {
    PlayUnharmed(1);
    LevelController::instance->level = 13;
    // Each round of it brings one mage.
    ASSERT_TRUE(FightUntil([] { return Spawned(Kind::Enemy12) == 2; }, 120));
    EXPECT_EQ(LevelController::instance->level, 13);
    EXPECT_FLOAT_EQ(GM::instance->enemySpeedTimeByLevel, 0.45f);
}

TEST_F(WavesTest, TheDemonstrationBringsOnlyGrunts) {
    // A later area is selected in the save, yet the title's demonstration must not borrow its
    // enemies.
    Saved::selectedAreaID.Set(9);
    Launch();
    Wait(12);
    EXPECT_GE(Spawned(Kind::Enemy0), 8);
    EXPECT_EQ(Spawned(Kind::Enemy14) + Spawned(Kind::Enemy9) + Spawned(Kind::OutOfScreenMarker), 0);
}

class FirstWavesTest : public GameTest {
protected:
    explicit FirstWavesTest(const drive::SessionSettings& settings = {}) : GameTest(settings) {}

    /// Starts the very first game and closes its controls help. Returns the grunts that had come by then.
    int CloseTheControlsHelp() {
        Launch();
        drive::StartArea(1);
        const int before = Spawned(Kind::Enemy0);
        Wait(2);
        Press("ControlsHintClose");
        return before;
    }
};

TEST_F(FirstWavesTest, ALeapCountsHoweverSoonItComes) {
    const int before = CloseTheControlsHelp();
    TapWorld({10, 3});
    Wait(3);
    EXPECT_EQ(Spawned(Kind::Enemy0), before + 1);
}

class FirstGameHoldTest : public FirstWavesTest, public testing::WithParamInterface<int> {
protected:
    FirstGameHoldTest() : FirstWavesTest({.framesPerSecond = GetParam()}) {}
};

TEST_P(FirstGameHoldTest, TheFirstTapOnOpenGroundReleasesIt) {
    const int before = CloseTheControlsHelp();
    // Without a tap, time alone must not release the grunts.
    Wait(4);
    EXPECT_EQ(Spawned(Kind::Enemy0), before);

    TapWorld({10, 3});
    Wait(1);
    // The first grunt is due between 1 and 1.4 seconds after the tap, and that window must hold at
    // each of the frame rates below.
    EXPECT_EQ(Spawned(Kind::Enemy0), before);
    Wait(0.4);
    EXPECT_EQ(Spawned(Kind::Enemy0), before + 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FirstGameHoldTest, testing::Values(30, 50, 144, 240));

}  // namespace
}  // namespace game
