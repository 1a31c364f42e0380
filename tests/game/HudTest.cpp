/*
 * Checks what the player sees of a fight: the score, the notice of a new best, the health bar and
 * the veil of blood. The tests cause a change by a tap, a blow or a direct call, and then read the
 * text, fill or colour of the shared screen objects. Health and score carry over from one step to
 * the next within a test, so the order of the steps matters.
 */
#include "AttackTest.h"
#include "game/core/Audio.h"
#include "game/core/GM.h"
#include "game/screens/CanvasList.h"
#include "game/screens/ComboText.h"
#include "game/screens/HPcontroller.h"

namespace game {
namespace {

class HudTest : public AttackTest {
protected:
    /// In the first stage of area 2, a hit counts 2.5 times its power.
    static void TakeShareOfHealth(float share) {
        // The power is a whole number, so the share taken is approximate. With a maxHP of 100, a
        // share of 0.6 gives a power of 24, which takes 60.
        AttackInfo blow;
        blow.power = static_cast<int>(std::lround(Hero().maxHP * share / 2.5f));
        Hero().Damaged(blow);
    }
};

TEST_F(HudTest, AKillScoresByTheAreaAndEndsTheRingOnTheEnemy) {
    TypeOfEnemy& enemy = Dummy(8);
    enemy.hp = 1;
    Generator::SpawnObj(Kind::TargetingCircle, {}, {0}, enemy.TF_CenterBone);
    Wait(0.5);
    EXPECT_EQ(Live(Kind::TargetingCircle), 1);

    TapWorld(enemy.TF_CenterBone->Position());
    Wait(2);
    EXPECT_EQ(CanvasList::instance->TXT_Score->text, "200");
    EXPECT_EQ(GM::instance->enemiesKilledCountInThisGame, 1);
    EXPECT_EQ(Live(Kind::TargetingCircle), 0);
}

TEST_F(HudTest, TheNoticeNamesTheBestsThatTheScoreHasPassed) {
    const struct {
        int areaBest;
        int overallBest;
        std::string_view notice;
    } cases[] = {{500, 500, ""},
                 {499, 500, "NEW AREA SCORE"},
                 {500, 499, "NEW HIGH SCORE"},
                 {0, 0, "NEW HIGH SCORE | NEW AREA SCORE"}};
    // A best must be beaten, not equalled: 500 against 500 gives no notice, while 500 against 499
    // does.
    for (const auto& each : cases) {
        Saved::AreaScore(1).Set(each.areaBest);
        Saved::highestScore.Set(each.overallBest);
        GM::instance->score = 0;
        ComboText::AddScore(500);
        EXPECT_EQ(ComboText::instance->TXT_NewScore->text, each.notice);
    }
}

TEST_F(HudTest, NeitherADeadHeroNorTheDemoScores) {
    TakeShareOfHealth(1);
    ComboText::AddScore(100);
    EXPECT_EQ(GM::instance->score, 0);
    GM::instance->Init();
    ComboText::AddScore(100);
    EXPECT_EQ(GM::instance->score, 0);
}

TEST_F(HudTest, HitsDrainTheBarAndBringTheVeilUntilTheTitle) {
    const HPcontroller& bar = *HPcontrollerForPlayer::instance;
    const Vec2 home = bar.tf->LocalPosition();
    EXPECT_EQ(bar.IMG_HP->FillAmount(), 1);

    TakeShareOfHealth(0.6f);
    WaitScaled(1);
    EXPECT_FALSE(GM::instance->GO_BloodScreen->ActiveSelf());
    // The two blows leave 0.4 and then 0.2 of the health. The bar behind still shows 0.4 at full
    // opacity, and fades out within the next second.
    TakeShareOfHealth(0.2f);
    EXPECT_NEAR(bar.IMG_HP->FillAmount(), 0.2f, 0.01f);
    EXPECT_NEAR(bar.IMG_HP_BG->FillAmount(), 0.4f, 0.01f);
    EXPECT_EQ(bar.IMG_HP_BG->color.a, 1);

    WaitScaled(1);
    EXPECT_EQ(bar.IMG_HP_BG->color.a, 0);
    EXPECT_EQ(bar.tf->LocalPosition(), home);
    EXPECT_TRUE(Audio::Source(LoopSound::Heartbeat).IsPlaying());
    GM::instance->Init();
    EXPECT_FALSE(Audio::Source(LoopSound::Heartbeat).IsPlaying());
}

}  // namespace
}  // namespace game
