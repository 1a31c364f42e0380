/*
 * Plays through the hints that teach the controls and checks how they stop the game and let it go
 * on. Finger reaches the pointing hand and Open starts the routine that shows a panel; a hint of
 * either kind stands in front of a frozen clock, so the tests read the time scale to see whether
 * the game is still held. Saved::firstPlay carries the progress of the lessons and is set
 * beforehand where a test starts from a later one.
 */
#include "AttackTest.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/screens/CanvasList.h"
#include "game/screens/HowToControl.h"

namespace game {
namespace {

HowToControl& Finger() {
    return *GM::instance->SCRT_HowToControl;
}

// Started as a routine on GM, so the panel can stay open after this returns until the test closes
// it.
void Open(GM::Hint hint) {
    GM::instance->StartRoutine(GM::IE_ShowHint(hint));
}

using FirstGameTest = GameTest;

TEST_F(FirstGameTest, TeachesTheControlsTheAttackAndTheSwipeInTurn) {
    Launch();
    drive::StartArea(1);
    Wait(0.7);
    Tap({640, 360});
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0) << "a tap in its first second must not close the help";
    EXPECT_EQ(CanvasList::instance->TXT_Score->text, "");
    Press("ControlsHintClose");
    TapWorld({5, 3});
    EXPECT_EQ(CanvasList::instance->TXT_Score->text, "0");

    ASSERT_TRUE(WaitUntil([] { return CanPress("Finger"); }));
    EXPECT_EQ(Finger().TXT_HowToControl->text, "Attack");
    Press("Finger");
    EXPECT_TRUE(WaitUntil([] { return GM::instance->score == 100; }, 1));

    // The player taps only what he is shown, and enemies.
    drive::SetImmortal(true);
    while (!CanPress("SwipeHintClose")) {
        // The limit is in real time, because the game's own clock stands still under a hint and
        // would never reach it.
        ASSERT_LT(Time::RealNow(), 300);
        const auto nearest = Calc::FindClosestEnemyNumberThePosition(drive::HeroCentre(), 2);
        if (CanPress("Finger")) {
            Press("Finger");
        } else if (nearest && Time::Scale() > 0) {
            TapWorld(AllObjectsInfo::enemy[*nearest].pos);
        }
        Wait(0.3);
    }
    EXPECT_EQ(CanvasList::instance->TXT_Level->text, "3");
    EXPECT_EQ(Saved::firstPlay.Get(), 3);
    Press("SwipeHintClose");
    EXPECT_GT(Time::Scale(), 0);
}

TEST_F(FirstGameTest, AnEarlyHitTeachesToAvoidInsteadOfHurting) {
    PlayArea(1);
    Wait(1);
    Player& hero = *Player::instance;
    AttackInfo blow;
    blow.power = 10;
    // 1799 is the last score at which a blow teaches; from 1800 on, the same blow hurts.
    GM::instance->score = 1799;
    hero.Damaged(blow);
    Wait(0.5);
    EXPECT_EQ(hero.hp, hero.maxHP);
    Press("Finger");
    Wait(0.1);
    EXPECT_LT(hero.Position().x, -15);

    GM::instance->score = 1800;
    hero.Damaged(blow);
    EXPECT_LT(hero.hp, hero.maxHP);
}

using HintTest = AttackTest;

TEST_F(HintTest, TheFingerOnADroppedWeaponPicksItUp) {
    Saved::firstPlay.Set(1);
    TypeOfEnemy& bearer = Dummy(10);
    bearer.EquipGetOrDrop(Equipping::Weapon, 2);
    bearer.EquipGetOrDrop(Equipping::Drop);
    // With the bearer gone, the dropped weapon is what is left for the finger to point at.
    bearer.Object().SetActive(false);
    AllObjectsInfo::Reset();
    Wait(3);
    EXPECT_EQ(Finger().TXT_HowToControl->text, "Get the weapon");
    EXPECT_EQ(Live(Kind::TargetingCircle), 1);
    Press("Finger");
    Wait(1);
    EXPECT_EQ(Hero().grabingWeaponID, 2);
    EXPECT_EQ(Live(Kind::TargetingCircle), 0);
    EXPECT_EQ(Saved::firstPlay.Get(), 2);
}

TEST_F(HintTest, AWeaponThatMayNotBeTakenUsesUpTheLessonWithoutPointingAtIt) {
    Saved::firstPlay.Set(1);
    Saved::nopickup.Set(1);
    TypeOfEnemy& bearer = Dummy(10);
    bearer.EquipGetOrDrop(Equipping::Weapon, 2);
    bearer.EquipGetOrDrop(Equipping::Drop);
    Wait(3);
    EXPECT_FALSE(Finger().IsShowing());
    EXPECT_EQ(Live(Kind::TargetingCircle), 0);
    EXPECT_EQ(Saved::firstPlay.Get(), 2);
}

TEST_F(HintTest, TheGameStandsStillUntilTheLastHintIsClosedAndThenRunsAtFullSpeed) {
    // The hints open during slow motion, so the scale must return to 1 in the end and not to the
    // 0.02 that ran before.
    GM::SlowMotion(0.02f, 0.5f);
    Finger().ShowHowToAvoid();
    Open(GM::Hint::Swipe);
    Open(GM::Hint::Charge);
    const double frozenAt = Time::Now();
    for (const std::string_view control : {"ChargeHintClose", "SwipeHintClose", "Finger"}) {
        // Waits past a panel's first second, in which a tap does not close it.
        Wait(1.2);
        EXPECT_EQ(Time::Now(), frozenAt);
        Press(control);
    }
    EXPECT_EQ(Time::Scale(), 1);
}

// The game stands still under a hint, so that the back key would pause nothing: it closes the panel in front, but
// the finger waits for the tap that it teaches.
TEST_F(HintTest, TheBackKeyClosesThePanelsInFrontAtOnceButNotTheFinger) {
    Finger().ShowHowToAvoid();
    Open(GM::Hint::Swipe);
    Open(GM::Hint::Charge);
    // Charge was opened last and lies in front, so it has to close first.
    for (const GM::Hint hint : {GM::Hint::Charge, GM::Hint::Swipe}) {
        Back();
        EXPECT_FALSE(GM::instance->GO_HowToContol[static_cast<std::size_t>(hint)]->ActiveSelf());
    }
    Back();
    Wait(0.3);
    EXPECT_TRUE(Finger().IsShowing());
    EXPECT_FALSE(CanPress("Resume"));
    Press("Finger");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HintTest, TheFingerCanBePressedWhereverItPoints) {
    const Vec2 underThePauseButton{Cam::X() + 24.3f, 19.8f};
    for (const Vec2 point : {underThePauseButton, Vec2{-500, 2}, Vec2{500, -500}}) {
        Finger().ShowHowToGetWeapon(point);
        Wait(0.3);
        // A point out of view is pulled to within 25 of the camera and no lower than -6, so (500,
        // -500) is tapped at 25 to the right of the camera and at height -6.
        Tap(PixelOf(Vec2{std::clamp(point.x, Cam::X() - 25, Cam::X() + 25), std::max(point.y, -6.f)}));
        EXPECT_EQ(Time::Scale(), 1) << point.x;
    }
}

TEST_F(HintTest, NoHintOutlivesItsGame) {
    Finger().ShowHowToAvoid();
    Open(GM::Hint::Swipe);
    // Neither hint is closed by hand, so Init alone has to set the clock going again.
    GM::instance->Init();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace game
