/*
 * Plays games to their end and checks what is kept of them: scores, gems, deaths and unlocked
 * equipment. A test sets the saved values it needs, lets the hero die, waits until a control can
 * be pressed and follows the screens back to the title. Saved values last from one game to the
 * next within a test, so the loops over several games compare with the value before or set it
 * anew.
 */
#include "GameTest.h"
#include "game/core/Calc.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/fighters/Player.h"
#include "game/screens/ComboText.h"
#include "game/screens/Countdown.h"
#include "game/screens/DeadScreenForHiddenBoss.h"
#include "game/screens/HPcontroller.h"
#include "game/screens/ResultScreen.h"
#include "game/screens/ShowingTheNewEquip.h"

namespace game {
namespace {

class EndOfGameTest : public GameTest {
protected:
    // An area game ends on one of these screens and a boss fight on the other, so either will do.
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void Die() {
        DealTheLastBlow();
        ASSERT_TRUE(
            WaitUntil([] { return ResultScreen::instance->IsLive() || DeadScreenForHiddenBoss::instance->IsLive(); }));
    }

    // Score and gems are put in by hand, and before the death, since the result is made up from
    // them.
    void DieInAreaTwoWith(int gems) {
        PlayArea(2);
        Wait(1);
        ComboText::AddScore(700);
        GM::instance->gemAmountInThisGame = gems;
        Die();
    }

    bool CanSoonPress(std::string_view control) {
        return WaitUntil([control] { return CanPress(control); });
    }

    bool ReachesTheTitle() {
        return WaitUntil([] { return drive::CurrentState() == drive::State::Title; }, 1);
    }

    static const std::string& Announced() { return ShowingTheNewEquip::instance->TXT_Name->text; }
};

TEST_F(EndOfGameTest, TheResultIsKeptAndItsGemsUnlockOneWeaponAfterAnother) {
    DieInAreaTwoWith(4);
    EXPECT_EQ(Saved::highestScore.Get(), 700);
    // Area scores are counted from zero, so area 2 has number 1.
    EXPECT_EQ(Saved::AreaScore(1).Get(), 700);
    EXPECT_EQ(Saved::enemiesKilled.Get(), 1);
    Back();
    ASSERT_TRUE(CanSoonPress("ResultExit")) << "the back key must wait for the gems";
    // The gems are not yet paid while the result is showing; they reach the save after the exit is
    // pressed.
    EXPECT_EQ(Saved::playerGem.Get(), 0);

    Press("ResultExit");
    EXPECT_EQ(Generator::TallyOf(Kind::FlyingGemImageForUI).spawned, 4);
    for (const std::string_view weapon : {"Abandoned Sword", "Abandoned Battle Axe"}) {
        Wait(0.5);
        Tap({640, 360});
        Wait(0.7);
        EXPECT_EQ(Announced(), weapon);
        // The game stays in the area while a weapon is announced, and the title comes after the
        // last announcement has been closed.
        EXPECT_EQ(drive::CurrentState(), drive::State::Area);
        Press("NewEquipmentClose");
    }
    EXPECT_TRUE(ReachesTheTitle());
    // Two weapons were unlocked and all 4 gems are still there: unlocking does not spend them.
    EXPECT_EQ(Saved::playerGem.Get(), 4);
    EXPECT_EQ(Saved::currentUnlockedWeaponNumber.Get(), 2);
}

TEST_F(EndOfGameTest, TheDoubleRewardAddsTenGemsAtMost) {
    // With the last weapon already unlocked, no announcement comes between the exit and the title.
    Saved::currentUnlockedWeaponNumber.Set(kWeaponCount - 1);
    // Up to ten gems are doubled, and beyond that ten are added: 7 becomes 14, 15 becomes 25 and
    // 60 becomes 70.
    for (const auto& [won, paid] : {std::pair{7, 14}, {15, 25}, {60, 70}}) {
        const int before = Saved::playerGem.Get();
        DieInAreaTwoWith(won);
        ASSERT_TRUE(CanSoonPress("ResultExit"));
        ResultScreen::instance->GetDoubleReward();
        // The exit is withdrawn while the reward is added, so the test has to wait for it a second
        // time.
        EXPECT_FALSE(CanPress("ResultExit"));
        ASSERT_TRUE(CanSoonPress("ResultExit"));
        EXPECT_EQ(ResultScreen::instance->TXT_GemCount->text, "<sprite=3>" + std::to_string(paid));
        Back();
        ASSERT_TRUE(ReachesTheTitle());
        EXPECT_EQ(Saved::playerGem.Get() - before, paid);
    }
}

// Without gems the exit takes the tray's place; a later game with gems must have it back below them.
TEST_F(EndOfGameTest, TheGemTrayShowsOnlyWhenTheGameBroughtGems) {
    Saved::currentUnlockedWeaponNumber.Set(kWeaponCount - 1);
    // Both changes are tried in one run, from no gems to some and back, as the same screen is used
    // again.
    for (const int gems : {0, 3, 0}) {
        DieInAreaTwoWith(gems);
        const ResultScreen& result = *ResultScreen::instance;
        ASSERT_TRUE(CanSoonPress("ResultExit")) << gems << " gems";
        EXPECT_EQ(result.GO_GemTray->ActiveSelf(), gems > 0) << gems << " gems";
        const float exitY = result.GO_BTN_Exit->Position().y;
        // A smaller y is lower on the screen. Without gems the loop has nothing to compare.
        for (int i = 0; i < gems; ++i) EXPECT_LT(exitY, result.GO_GemList[i]->Position().y) << "gem " << i;
        Press("ResultExit");
        ASSERT_TRUE(ReachesTheTitle());
    }
}

TEST_F(EndOfGameTest, ALostBossFightEndsWithoutARecord) {
    PlayBoss(100);
    Wait(3);
    Die();
    Wait(0.5);
    Press("BattleExit");
    EXPECT_TRUE(ReachesTheTitle());
    EXPECT_EQ(Saved::deaths.Get(), 0);
}

TEST_F(EndOfGameTest, TheCountdownPutsTheHeroBackBeforeTheSameBoss) {
    PlayBoss(100);
    Wait(3);
    Die();
    Player& hero = *Player::instance;
    // The routine left over from his death is stopped, so that it cannot act on the hero once he
    // is back.
    Component::StopRoutine(hero.CO_DeActive);
    DeadScreenForHiddenBoss::instance->BTN_Exit();
    Countdown::instance->Show();

    Wait(2.5);
    EXPECT_EQ(Countdown::instance->TXT_Countdown->text, "1");
    // The digit is still showing, and the hero must not be in view before the countdown is over.
    EXPECT_FALSE(Calc::IsVisibleCharacterOnScreen(hero.TF_CenterBone->Position(), 0));
    ASSERT_TRUE(CanSoonPress("Pause"));
    EXPECT_EQ(hero.hp, hero.maxHP);
    EXPECT_EQ(HPcontrollerForPlayer::instance->IMG_HP->FillAmount(), 1);
    Wait(1.5);
    EXPECT_TRUE(Calc::IsVisibleCharacterOnScreen(hero.TF_CenterBone->Position(), 0));
    // A single spawn in the whole test shows that he meets the boss he lost to, not a new one.
    EXPECT_EQ(Generator::TallyOf(Kind::Enemy100).spawned, 1);
}

TEST_F(EndOfGameTest, EachChallengeUnlocksItsNextPieceUntilNoneIsLeft) {
    Launch();
    const struct {
        void (*unlock)();
        SavedNumber unlocked;
        int last;
        std::string_view name;
    } cases[] = {{GM::UnlockTheCloak, Saved::currentUnlockedCloakNumber, 14, "Cloak of the Demon"},
                 {GM::UnlockTheHelm, Saved::currentUnlockedHelmNumber, 20, "Helm of the Dragon Knight"},
                 {GM::UnlockTheBracers, Saved::currentUnlockedBracersNumber, 15, "Claws of The Wolf"},
                 {GM::UnlockTheBoots, Saved::currentUnlockedBootsNumber, 15, "Boots of the Dragon Knight"}};
    for (const auto& each : cases) {
        // Starts one short of the last piece, so the first call unlocks it and the second finds
        // nothing: the cloak goes from 13 to 14 and stays there.
        each.unlocked.Set(each.last - 1);
        each.unlock();
        EXPECT_EQ(Announced(), each.name);
        Wait(1.1);
        Press("NewEquipmentClose");
        each.unlock();
        EXPECT_FALSE(ShowingTheNewEquip::IsShowing());
        EXPECT_EQ(each.unlocked.Get(), each.last);
    }
}

TEST_F(EndOfGameTest, ARestartOfTheDemoDoesNotSkipAnAnnouncement) {
    Saved::playerGem.Set(3);
    Launch();
    // Init runs once more after the launch, and the first weapon must still be the one announced,
    // not the next.
    GM::instance->Init();
    EXPECT_EQ(Announced(), "Abandoned Sword");
}

TEST_F(EndOfGameTest, TheCloaksAreRematchedWithTheBestScoreOnce) {
    const struct {
        int stored;
        int best;
        int expected;
    } cases[] = {{0, 11000, 1}, {5, 11000, 2}, {5, 6999, 0}, {14, 100000, 14}};
    for (const auto& each : cases) {
        Saved::rematchingPlayerCloak.Set(0);
        Saved::currentUnlockedCloakNumber.Set(each.stored);
        Saved::selectedCloakID.Set(each.stored);
        Saved::highestScore.Set(each.best);
        GM::RematchingPlayerCloak();
        // The second call must change nothing, because the first has marked the rematching as
        // done.
        GM::RematchingPlayerCloak();
        EXPECT_EQ(Saved::currentUnlockedCloakNumber.Get(), each.expected);
        // The chosen cloak is brought down with the unlocked one, from 5 to 2, but is not raised
        // with it: 0 stays 0 when cloak 1 is unlocked.
        EXPECT_EQ(Saved::selectedCloakID.Get(), std::min(each.stored, each.expected));
    }
}

}  // namespace
}  // namespace game
