/*
 * Exercises the rewards that come from watching a video and from the free gem's timer, and checks
 * that each is paid once and only when earned. An offer opens the card, which holds the game; its
 * reward then leads to the gem popup, a doubled result or a resumed fight, depending on the offer.
 * Waits are kept in the save as points in real time. The tests therefore move the device's clock
 * or rewrite the saved time instead of sitting through them.
 */
#include <cstdint>
#include <limits>

#include "MenuTest.h"
#include "TemporaryFolder.h"
#include "game/core/Calc.h"
#include "game/core/Generator.h"
#include "game/core/HiddenLevelController.h"
#include "game/fighters/Player.h"
#include "game/screens/Countdown.h"
#include "game/screens/DeadScreenForHiddenBoss.h"
#include "game/screens/ResultScreen.h"
#include "game/screens/ShowVideoRewardGems.h"
#include "game/services/AdCard.h"
#include "game/services/AdMobCtrl.h"
#include "game/services/TimeReward.h"

namespace game {
namespace {

class VideoRewardTest : public MenuTest {
protected:
    explicit VideoRewardTest(const drive::SessionSettings& settings = {}) : MenuTest(settings) {}

    /// Twenty gems, six short of the next weapon.
    void OpenAWeaponShortOfGems() {
        // With the five gems of a video the player has 25 of the 26 needed, so no weapon is
        // unlocked in the middle of a test.
        Saved::playerGem.Set(20);
        Saved::currentUnlockedWeaponNumber.Set(6);
        // Lets a test call this again in a running session, where a second launch is not wanted.
        if (!Started()) Launch();
        PressAll({"NextItem"});
    }

    void DieInAnAreaWith(int gems) {
        // With the last weapon already unlocked, the gems earned here cannot pay for another and
        // bring its popup up over the title.
        Saved::currentUnlockedWeaponNumber.Set(kWeaponCount - 1);
        PlayArea(2);
        Wait(1);
        // Set by hand before the death, so the result starts from a known number instead of from
        // what was picked up.
        GM::instance->gemAmountInThisGame = gems;
        DealTheLastBlow();
        ASSERT_TRUE(WaitUntil([] { return CanPress("ResultExit"); }));
    }

    void DieBeforeTheCloakBoss() {
        PlayBoss(100);
        Wait(3);
        DieOnTheStage();
    }

    void DieOnTheStage() {
        DealTheLastBlow();
        ASSERT_TRUE(WaitUntil([] { return CanPress("BattleExit"); }));
        Wait(0.2);
    }

    /// Watches the card to its end, and takes the reward.
    void WatchTheVideo() {
        ASSERT_TRUE(AdCard::IsUp());
        EXPECT_EQ(Time::Scale(), 0) << "the game must be held";
        // Looks half a second before the reward is due and again 0.2 seconds after it. The card
        // has to count on while the game's time scale is zero.
        Wait(AdCard::kRewardSeconds - 0.5);
        EXPECT_FALSE(CanPress("AdGetReward"));
        Wait(0.7);
        Press("AdGetReward");
        EXPECT_FALSE(AdCard::IsUp());
        // The reward comes after the card has gone.
        Wait(0.1);
    }

    bool ReachesTheTitle() {
        // The state alone is not enough: the prompt must be pressable too, so nothing may stand
        // over the title.
        return WaitUntil([] { return drive::CurrentState() == drive::State::Title && CanPress("TapToStart"); });
    }
};

TEST_F(VideoRewardTest, FiveGemsArePaidOnceAndRestTheOfferForNinetySeconds) {
    Saved::AdsTimer.Set(2);
    OpenAWeaponShortOfGems();
    Press("GetFiveGems");
    WatchTheVideo();
    // The rest is counted from the moment the video was rewarded, not from when the gems are
    // taken.
    EXPECT_NEAR(Saved::rewardAdCoolTime.Get() - Calc::GetRealTime(), 90, 1);
    ASSERT_TRUE(WaitUntil([] { return CanPress("GemPopupTake"); }));
    EXPECT_FALSE(Hub().GO_Panel_Equip->ActiveSelf());
    Wait(1.2);
    EXPECT_EQ(Saved::playerGem.Get(), 20) << "the gems come when they are taken";
    // The back key takes the gems just as a tap would; it does not throw them away.
    Back();
    Wait(1);
    EXPECT_FALSE(ShowVideoRewardGems::IsShowing());
    EXPECT_EQ(Saved::playerGem.Get(), 25);
    EXPECT_EQ(Generator::TallyOf(Kind::FlyingGemImageForUI).spawned, 5);
    EXPECT_EQ(Saved::AdsTimer.Get(), 0);

    PressAll({"NextItem"});
    // A video is ready, so the missing offer can only be due to the ninety seconds.
    EXPECT_TRUE(AdMobCtrl::RewardedVideoIsLoaded());
    EXPECT_FALSE(CanPress("GetFiveGems"));
    // Moves the clock on instead of waiting. The panel is then reopened so that it looks at the
    // offer again.
    Device().startDate += 90;
    PressAll({"EquipBack", "NextItem"});
    EXPECT_TRUE(CanPress("GetFiveGems"));
}

TEST_F(VideoRewardTest, TheDoubleRewardIsPaidOnce) {
    DieInAnAreaWith(7);
    Press("GetMore");
    WatchTheVideo();
    ASSERT_TRUE(WaitUntil([] { return CanPress("ResultExit"); }));
    EXPECT_EQ(GM::instance->gemAmountInThisGame, 14);
    EXPECT_FALSE(CanPress("GetMore"));
    Press("ResultExit");
    ASSERT_TRUE(ReachesTheTitle());
    // Seven doubled is 14. A total of 7 would mean the bonus was lost on the way, 21 that the
    // first amount was added again.
    EXPECT_EQ(Saved::playerGem.Get(), 14);
}

TEST_F(VideoRewardTest, AFightThatWasLostGoesOnTwiceAtMost) {
    DieBeforeTheCloakBoss();
    for (int offer = 1; offer <= 2; ++offer) {
        Press("Resurrection");
        WatchTheVideo();
        // The longer limit leaves time for the countdown, whose last number stays in its text
        // after the fight has resumed.
        ASSERT_TRUE(WaitUntil([] { return Player::instance->IsAlive() && CanPress("Pause"); }, 5)) << offer;
        EXPECT_EQ(Countdown::instance->TXT_Countdown->text, "1");
        EXPECT_FALSE(Hub().GO_DeadScreenForHiddenBoss->ActiveSelf());
        Wait(0.5);
        DieOnTheStage();
    }
    EXPECT_FALSE(CanPress("Resurrection"));
    EXPECT_EQ(DeadScreenForHiddenBoss::instance->TXT_DoYouWantToContinue->text, "The battle is over");
    // One boss for three lives: each return continues the same fight instead of starting it over.
    EXPECT_EQ(Generator::TallyOf(Kind::Enemy100).spawned, 1);
    Press("BattleExit");
    EXPECT_TRUE(ReachesTheTitle());
}

// Closing the card early, by its control or the back key, pays nothing; the offer stays for another try.
TEST_F(VideoRewardTest, AVideoClosedEarlyPaysNothing) {
    for (const bool byTheBackKey : {false, true}) {
        OpenAWeaponShortOfGems();
        Press("GetFiveGems");
        // One second short of the reward, so closing now must count as not having watched.
        Wait(AdCard::kRewardSeconds - 1);
        byTheBackKey ? Back() : Press("AdClose");
        Wait(1);
        EXPECT_FALSE(AdCard::IsUp());
        EXPECT_FALSE(ShowVideoRewardGems::IsShowing());
        EXPECT_EQ(Saved::playerGem.Get(), 20);
        // No rest was started either, which is what lets the second round press the same offer
        // again.
        EXPECT_FALSE(Saved::rewardAdCoolTime.IsSet());
        PressAll({"EquipBack"});
    }

    // The same rule for the other two offers: the hero stays dead but can still be revived, and
    // the result stays at 7 with its doubling open.
    DieBeforeTheCloakBoss();
    Press("Resurrection");
    Wait(2);
    Press("AdClose");
    Wait(1);
    EXPECT_FALSE(Player::instance->IsAlive());
    EXPECT_TRUE(CanPress("BattleExit"));
    EXPECT_TRUE(CanPress("Resurrection"));

    Press("BattleExit");
    ASSERT_TRUE(ReachesTheTitle());
    DieInAnAreaWith(7);
    Press("GetMore");
    Wait(2);
    Back();
    Wait(1);
    EXPECT_EQ(GM::instance->gemAmountInThisGame, 7);
    EXPECT_TRUE(CanPress("GetMore"));
}

// The gem boss's death opens the popup, and the stage ends only once its gems have been taken.
TEST_F(VideoRewardTest, AGemBossPrizeIsFiveGemsOnce) {
    Saved::playerGem.Set(40);
    Saved::currentUnlockedWeaponNumber.Set(kWeaponCount - 1);
    PlayBoss(200);
    Wait(2);
    ShowVideoRewardGems& popup = *ShowVideoRewardGems::instance;
    // Popup and death flag are set by hand, so the ending can be tested without winning the fight.
    popup.Show(ShowVideoRewardGems::kForGemBoss);
    HiddenLevelController::instance->hiddenBossDie = true;
    Wait(0.3);
    Press("GemPopupTake");
    EXPECT_TRUE(popup.IsShowing()) << "not before all five are out";
    // Long enough for the gems to come out. The boss counts as cleared by now, but the stage must
    // still wait for the prize to be taken.
    Wait(5);
    EXPECT_EQ(drive::CurrentState(), drive::State::Boss);
    EXPECT_EQ(Saved::currentClearedGemBoss.Get(), 1);

    Press("GemPopupTake");
    EXPECT_TRUE(ReachesTheTitle());
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(Saved::playerGem.Get(), 45);
    EXPECT_EQ(Generator::TallyOf(Kind::FlyingGemImageForUI).spawned, 5);

    popup.Show(ShowVideoRewardGems::kForAds);
    Wait(1.5);
    // The popup now stands for a video, so the gem boss's call must neither close it nor pay: 40
    // and 5 remain 45.
    popup.ForGemBoss();
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_EQ(Saved::playerGem.Get(), 45);
}

class FreeGemTest : public MenuTest {
protected:
    static TimeReward& Reward() { return *TimeReward::instance; }
};

TEST_F(FreeGemTest, TheTimerShowsMinutesAndSecondsOfTheLastHour) {
    Launch();
    Reward().rewardItemCoolTime = 5400;
    // One second more than the value looked for, so the timer can count down onto 4000. That is 66
    // minutes and 40 seconds, of which the text drops the full hour and shows 06:40. The filler
    // stands at 1 - 4000 / 5400, about 0.26.
    Saved::getRewardItemTime.Set(Calc::GetRealTime() + 4001);
    ASSERT_TRUE(WaitUntil([] { return Reward().resulttimestamp == 4000; }, 2.1));
    EXPECT_EQ(Reward().TXT_Timer->text, "06:40");
    EXPECT_NEAR(Reward().IMG_TimeRewardFiller->FillAmount(), 1 - 4000 / 5400.f, 0.001f);
    EXPECT_FALSE(CanPress("FreeGem"));
}

TEST_F(FreeGemTest, TheGemComesOnItsTimerAndIsTakenOnce) {
    Launch();
    const int cooldown = Reward().rewardItemCoolTime;
    EXPECT_NEAR(Saved::getRewardItemTime.Get() - Calc::GetRealTime(), cooldown, 3) << "armed at the start";
    Saved::getRewardItemTime.Set(Calc::GetRealTime() + 3);
    // The gem is due in three seconds: it must not be there after one, but must come within the
    // four that follow.
    EXPECT_FALSE(WaitUntil([] { return CanPress("FreeGem"); }, 1));
    EXPECT_TRUE(WaitUntil([] { return CanPress("FreeGem"); }, 4));

    // Noted before the press, because the next wait has to run from the taking and not from the
    // time the gem was due.
    const int takenAt = Calc::GetRealTime();
    Press("FreeGem");
    EXPECT_FALSE(CanPress("FreeGem"));
    Wait(1);
    EXPECT_EQ(Saved::playerGem.Get(), 1);
    EXPECT_EQ(Generator::TallyOf(Kind::FlyingGemImageForUI).spawned, 1);
    EXPECT_NEAR(Saved::getRewardItemTime.Get() - takenAt, cooldown, 1);
    EXPECT_FALSE(CanPress("FreeGem"));
}

// The save keeps its times in 32 bits, which run out in January 2038.
TEST_F(FreeGemTest, From2038OnATakenGemStillWaitsItsTime) {
    // The clock starts on the last second that a signed 32-bit number can hold, so it leaves that
    // range during the test.
    Device().startDate = std::numeric_limits<std::int32_t>::max();
    Launch();
    const int cooldown = Reward().rewardItemCoolTime;
    EXPECT_FALSE(CanPress("FreeGem"));
    EXPECT_NEAR(Reward().resulttimestamp, cooldown, 3) << "armed at the start";
    // Adding 1 to the current time could overflow an int here, so the time is made by RealTimeIn.
    Saved::getRewardItemTime.Set(Calc::RealTimeIn(1));
    ASSERT_TRUE(WaitUntil([] { return CanPress("FreeGem"); }, 3));
    Press("FreeGem");
    EXPECT_FALSE(WaitUntil([] { return CanPress("FreeGem"); }, 3));
    EXPECT_NEAR(Reward().resulttimestamp, cooldown - 3, 2);
}

// A clock that was set ahead, then back, may have left a time that is years away.
TEST_F(FreeGemTest, AWaitThatEndsInYearsLastsNoLongerThanTheGameSetsIt) {
    // 315,360,000 seconds, which still fits an int.
    constexpr int kTenYears = 10 * 365 * 24 * 3600;
    Launch();
    const int cooldown = Reward().rewardItemCoolTime;
    Saved::getRewardItemTime.Set(Calc::RealTimeIn(kTenYears));
    Saved::rewardAdCoolTime.Set(Calc::RealTimeIn(kTenYears));
    Wait(1.1);
    // The timer cuts its own wait down to the cooldown within about a second. The video's wait is
    // cut to 90 when its button is next asked to show.
    EXPECT_NEAR(Reward().resulttimestamp, cooldown, 1);
    EXPECT_NEAR(Calc::SecondsUntil(Saved::getRewardItemTime.Get()), cooldown, 2);
    TimeReward::ShowBTN_PlayVideoRewardAd(true);
    EXPECT_NEAR(Calc::SecondsUntil(Saved::rewardAdCoolTime.Get()), 90, 1);
}

TEST(FreeGem, ComesAcrossARestart) {
    const TemporaryFolder folder;
    const drive::SessionSettings kept{.saveFolder = folder / ""};
    int due = 0;
    {
        // The session ends with this block, so the next one starts from what was left in the
        // shared folder.
        drive::Session first(kept);
        Saved::firstPlay.Set(4);
        first.Launch();
        due = Saved::getRewardItemTime.Get();
    }
    drive::Session second(kept);
    // A hundred seconds past the due time. The launch must keep the saved time and offer the gem,
    // not begin a new wait.
    second.Device().startDate = due + 100;
    second.Launch();
    EXPECT_EQ(Saved::getRewardItemTime.Get(), due);
    EXPECT_TRUE(second.WaitUntil([] { return std::ranges::count(drive::Session::Controls(), "FreeGem") > 0; }, 1.5));
}

}  // namespace
}  // namespace game
