/*
 * Checks how the game loads, offers and shows advertisements under different service settings.
 * Each fixture hands its changed settings to the base constructor, so they are in place before
 * Launch builds the game, and the tests then read the ad handler, the card and the buttons.
 * Interstitials depend on Saved::AdsTimer, which counts game overs and goes back to 0 when an ad
 * is tried.
 */
#include "MenuTest.h"
#include "content/screens/AdCard.h"
#include "game/fighters/Player.h"
#include "game/screens/DeadScreenForHiddenBoss.h"
#include "game/screens/ResultScreen.h"
#include "game/services/AdCard.h"
#include "game/services/AdMobCtrl.h"

namespace game {
namespace {

// Starts from the default settings and changes only what a fixture names. It takes a plain
// function pointer, so the lambdas given to it cannot capture anything.
engine::ServiceSettings With(void (*change)(engine::ServiceSettings&)) {
    engine::ServiceSettings settings;
    change(settings);
    return settings;
}

class AdsTest : public MenuTest {
protected:
    explicit AdsTest(const engine::ServiceSettings& services = {}) : MenuTest({.services = services}) {}

    static AdMobCtrl& Ads() { return *AdMobCtrl::instance; }

    /// An area game that ends on the result screen, and its way back to the title.
    void PlayAndLose() {
        Saved::currentUnlockedWeaponNumber.Set(kWeaponCount - 1);
        PlayArea(2);
        Wait(1);
        GM::instance->gemAmountInThisGame = 3;
        DealTheLastBlow();
        // A failed assertion returns from this helper only, not from the test that called it.
        ASSERT_TRUE(WaitUntil([] { return CanPress("ResultExit"); }));
        Press("ResultExit");
        Wait(1);
    }
};

TEST_F(AdsTest, TheVideoIsLoadedSoonAfterTheStartAndNoInterstitialIsMade) {
    Launch();
    EXPECT_TRUE(AdMobCtrl::RewardedVideoIsLoaded());
    EXPECT_EQ(Ads().regularAD, nullptr);
    EXPECT_EQ(Saved::uid.Get(), Device().uniqueId);
    EXPECT_FALSE(Ads().GO_JustTXT_TestDevice->ActiveSelf());
    EXPECT_FALSE(Hub().Prop(TitleProp::OfflineNotice).ActiveSelf());
}

TEST_F(AdsTest, ASecondBuildMakesNoSecondHandler) {
    Launch();
    AdMobCtrl* first = AdMobCtrl::instance;
    content::BuildAds();
    EXPECT_EQ(AdMobCtrl::instance, first);
}

class TestDeviceTest : public AdsTest {
protected:
    // The fitting id stands second, so a check of the first entry alone would not find it.
    TestDeviceTest() : AdsTest(With([](auto& settings) { settings.testDevices = {"elsewhere", "virtual-device"}; })) {}
};

TEST_F(TestDeviceTest, UsesTheTestIdsAndSaysSo) {
    Launch();
    // Only the list of test devices was changed for this fixture, so fresh settings hold the same
    // test ids as the running game.
    const engine::ServiceSettings defaults;
    EXPECT_EQ(Ads().adUnitID, defaults.testAdsApp);
    EXPECT_EQ(Ads().regularID, defaults.testInterstitialUnit);
    EXPECT_EQ(Ads().rewardID, defaults.testRewardedUnit);
    EXPECT_TRUE(Ads().GO_JustTXT_TestDevice->ActiveSelf());
}

class OfflineTest : public AdsTest {
protected:
    OfflineTest() : AdsTest(With([](auto& settings) { settings.offline = true; })) {}
};

TEST_F(OfflineTest, NoVideoIsOfferedAndTheTitleSaysWhy) {
    Saved::playerGem.Set(20);
    Saved::currentUnlockedWeaponNumber.Set(6);
    Launch();
    EXPECT_TRUE(Hub().Prop(TitleProp::OfflineNotice).ActiveSelf());
    EXPECT_FALSE(AdMobCtrl::RewardedVideoIsLoaded());
    PressAll({"NextItem"});
    EXPECT_FALSE(CanPress("GetFiveGems"));
}

// Without videos there is no video object at all: every screen must read that as none loaded.
class NoVideosTest : public AdsTest {
protected:
    NoVideosTest() : AdsTest(With([](auto& settings) { settings.rewardedVideos = false; })) {}
};

TEST_F(NoVideosTest, TheScreensOfferNone) {
    Launch();
    EXPECT_EQ(Ads().rewardBasedVideo, nullptr);
    // With no video object this call must do nothing: no card comes up and the null pointer is not
    // followed.
    Ads().ShowRewardVideo();
    EXPECT_FALSE(AdCard::IsUp());

    PlayBoss(100);
    Wait(3);
    DealTheLastBlow();
    ASSERT_TRUE(WaitUntil([] { return CanPress("BattleExit"); }));
    EXPECT_FALSE(CanPress("Resurrection"));
    EXPECT_EQ(DeadScreenForHiddenBoss::instance->TXT_DoYouWantToContinue->text, "The battle is over");
}

class InterstitialTest : public AdsTest {
protected:
    InterstitialTest() : AdsTest(With([](auto& settings) { settings.interstitials = true; })) {}
};

// r is 2 or 3: the game over that brings the count above it tries an ad, and a count below 0 always does.
TEST_F(InterstitialTest, OneComesAfterTheThirdOrFourthGameOver) {
    Launch();
    Wait(1);
    constexpr int kDraws = 40;
    // Storing 2 makes the count 3, which is above r = 2 but not above r = 3, so about 20 of 40
    // draws should show an ad; the limits of 5 and 35 leave chance ample room. Storing 1 gives 2,
    // never above r, and storing 3 gives 4, always above it.
    const struct {
        int stored;
        int fewest;
        int most;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 5, kDraws - 5}, {3, kDraws, kDraws}, {-5, kDraws, kDraws}};
    for (const auto& each : cases) {
        int shown = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            Saved::AdsTimer.Set(each.stored);
            AdMobCtrl::CountGameOver();
            // Counting alone would leave 1 to 4, or -4 for the last case, so a 0 can only come
            // from the reset that goes with an ad.
            const bool tried = Saved::AdsTimer.Get() == 0;
            EXPECT_EQ(tried, AdCard::IsUp()) << each.stored;
            if (tried) {
                ++shown;
                Wait(0.3);
                // The card must be closed before the next draw, or IsUp would still be true for a
                // game over that tried no ad.
                Press("AdContinue");
                Wait(1);
            }
        }
        EXPECT_GE(shown, each.fewest) << each.stored;
        EXPECT_LE(shown, each.most) << each.stored;
    }
}

TEST_F(InterstitialTest, TheFourthGameOverShowsOneThatHoldsTheTitleUntilItIsClosed) {
    // The game over makes this 4, which is above both values of r, so the ad comes whatever is
    // drawn.
    Saved::AdsTimer.Set(3);
    PlayAndLose();
    ASSERT_TRUE(AdCard::IsUp());
    EXPECT_FALSE(GM::instance->GO_TapToStart->ActiveSelf()) << "the title waits behind the card";
    EXPECT_EQ(Saved::AdsTimer.Get(), 0);
    EXPECT_EQ(Time::Scale(), 0);
    Wait(0.3);
    EXPECT_TRUE(CanPress("AdContinue"));
    EXPECT_FALSE(CanPress("AdGetReward"));
    // The back key must do the same as AdContinue: take the card away, let time run again and give
    // the title back.
    Back();
    Wait(1);
    EXPECT_FALSE(AdCard::IsUp());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CanPress("TapToStart"));
    EXPECT_TRUE(Ads().regularAD->IsLoaded()) << "the next one is loaded when one closes";

    // The count starts again from 0, so this game over only brings it to 1 and no card may appear.
    PlayAndLose();
    EXPECT_FALSE(AdCard::IsUp());
    EXPECT_EQ(Saved::AdsTimer.Get(), 1);
}

}  // namespace
}  // namespace game
