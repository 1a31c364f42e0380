/*
 * Checks the three orbs that can accompany the hero: one that a bead wakes, and two that the tests
 * switch on by hand. They share a pattern: an attack raises shootingON, the flag falls when the
 * attack is over, and the orb goes back to its place behind the hero. The tests wait on that flag
 * or on scaled time, then look at the damage done and at where the orb is.
 */
#include "AttackTest.h"
#include "content/attacks/AttackKinds.h"
#include "game/core/TouchEvent.h"
#include "game/fighters/MechOrb.h"
#include "game/fighters/MechOrb_Blast.h"
#include "game/fighters/MechOrb_LightningBall.h"

namespace game {
namespace {

class OrbTest : public AttackTest {
protected:
    static MechOrb_LightningBall& Orb() { return *Hero().SCRT_MechOrb_LightningBall; }

    /// Places a bead, lets its halves join, and walks the hero into it.
    void TouchAPlacedBead() {
        GameObject& bead = Pool::instance->Object().Instantiate({"AdvBeadItem", content::BuildAdvBeadItem});
        WaitScaled(3.5);
        // The bead is moved onto the hero, and its turning inactive shows that he has picked it
        // up. A failed assertion here leaves only this helper, so the calling test would carry on.
        bead.SetPosition(Near(0, 2));
        WaitScaled(0.2);
        ASSERT_FALSE(bead.ActiveSelf());
    }
};

TEST_F(OrbTest, APlacedBeadWakesTheOrbWhichSettlesBehindTheHeroAndFiresAFanWithHisSwipe) {
    EXPECT_FALSE(Orb().Object().ActiveSelf());
    TouchAPlacedBead();
    ASSERT_TRUE(Orb().Object().ActiveSelf());
    WaitScaled(2);
    // He faces right, so behind him is to the left.
    EXPECT_LT(Distance(Orb().tf->Position(), Hero().Position() + Vec2{-3, 6}), 0.2f);

    const TypeOfEnemy& dummy = Dummy(12);
    WaitScaled(1);
    const int before = Spawned(Kind::LightningBall);
    const Vec2 from = Near(-2, 4);
    // The swipe goes left while the dummy stands on the right, so the fan does not simply follow
    // the finger.
    SwipeWorld(from, from + Vec2{-6, 0});
    WaitScaled(3);
    EXPECT_EQ(Spawned(Kind::LightningBall) - before, 5);
    EXPECT_GT(DamageTo(dummy), 0) << "the fan is aimed at him";
    EXPECT_FALSE(Orb().shootingON);
}

TEST_F(OrbTest, TheOrbIsGoneWhenTheHeroDies) {
    TouchAPlacedBead();
    // No blow is struck, so the orb has to go because of the health alone.
    Hero().hp = 0;
    WaitScaled(0.1);
    EXPECT_FALSE(Orb().Object().ActiveSelf());
}

TEST_F(OrbTest, ACircleStrikeWarnsThenHurtsTheHeroWithinItsReach) {
    TouchAPlacedBead();
    WaitScaled(1);
    const float before = Hero().hp;
    Orb().MoveToThePlayerAndCircleElectricAttack(1);
    WaitScaled(0.3);
    EXPECT_TRUE(Orb().shootingON);
    ASSERT_TRUE(WaitUntil([] { return !Orb().shootingON; }, 5));
    EXPECT_LT(Hero().hp, before);
}

// Nothing in play starts it: it is switched on and started by hand.
TEST_F(OrbTest, TheCompanionOrbFillsItsGaugeThenDivesAndStunsWhatItStrikes) {
    MechOrb& orb = *Hero().SCRT_MechOrb;
    orb.Object().SetActive(true);
    // The skill is asked for before Init, and must be ignored.
    orb.ShowSkill_One();
    WaitScaled(0.2);
    EXPECT_FALSE(orb.shootingON) << "no skill before it is started";

    orb.Init();
    // The gauge takes about 5 seconds from Init to fill: it is not yet at Three after 4.8 seconds,
    // and is there after 5.2.
    WaitScaled(4.8);
    EXPECT_NE(orb.mechOrbArmorGageLevel, MechOrb::Gage::Three);
    EXPECT_LT(Distance(orb.tf->Position(), Hero().Position() + Vec2{-3, 6}), 0.5f);
    WaitScaled(0.4);
    ASSERT_EQ(orb.mechOrbArmorGageLevel, MechOrb::Gage::Three);

    // The dummy stands at -3, below the spot where the orb hovers.
    TypeOfEnemy& dummy = Dummy(-3);
    orb.ShowSkill_One();
    WaitScaled(0.5);
    EXPECT_GT(DamageTo(dummy), 0);
    EXPECT_GT(dummy.freezingTime, 0) << "its impact stuns";
    EXPECT_EQ(orb.mechOrbArmorGageLevel, MechOrb::Gage::ReturnToIdle);
    WaitScaled(1.5);
    EXPECT_FALSE(orb.shootingON);
    EXPECT_LT(Distance(orb.tf->Position(), Hero().Position() + Vec2{-3, 6}), 1);
}

TEST_F(OrbTest, TheBlastOrbFiresAlongTheLastSwipeAndThenSweepsFromTheFloor) {
    MechOrb_Blast& orb = *Hero().SCRT_MechOrb_Blast;
    orb.Object().SetActive(true);
    orb.tf->SetPosition(Near(0, 8));
    const TypeOfEnemy& dummy = Dummy(10);
    TouchEvent& touch = *TouchEvent::instance;
    // The beam takes its direction from the line between these two points. The orb sits where the
    // line starts, so the shot passes through the dummy.
    touch.touchDownWorldPos = Near(0, 8);
    touch.releaseWorldPos = dummy.Position() + Vec2{0, 2};

    orb.ShootBeam(2);
    // This call comes while the beam is still firing and must have no effect. A sweep ends with
    // the orb following the hero again, as the end of this test shows, so followingTheCharacter
    // being false tells that none took place.
    orb.ThrowingBlasterForBoss(3);
    WaitScaled(1.5);
    EXPECT_GT(DamageTo(dummy), 0);
    EXPECT_FALSE(orb.followingTheCharacter) << "the volley from the floor was refused while it fired";
    ASSERT_FALSE(orb.shootingON);

    orb.ThrowingBlasterForBoss(3);
    WaitScaled(0.6);
    EXPECT_TRUE(orb.shootingON);
    EXPECT_LT(orb.tf->Position().y, 1.5f) << "it sweeps from the floor";
    ASSERT_TRUE(WaitUntil([&] { return !orb.shootingON; }, 5));
    EXPECT_TRUE(orb.followingTheCharacter);
    WaitScaled(2);
    EXPECT_LT(Distance(orb.tf->Position(), Hero().Position() + Vec2{-3, 6}), 1);
}

// Late in a long game the hero is far from where the stage began, and the mark must still lie on the beam's line.
TEST_F(OrbTest, TheBlastOrbsBeamMarksTheFloorWhereItsLineMeetsItAnywhereOnTheStage) {
    MechOrb_Blast& orb = *Hero().SCRT_MechOrb_Blast;
    orb.Object().SetActive(true);
    TouchEvent& touch = *TouchEvent::instance;
    // With the touch starting at the origin, the release point is itself the direction of the
    // shot.
    touch.touchDownWorldPos = {};
    for (const float x : {-5000.f, 0.f, 5000.f}) {
        for (const Vec2 way : {Vec2{1, -1}, Vec2{-1, -1}}) {
            SCOPED_TRACE(testing::Message() << x << ", " << way.x);
            orb.tf->SetPosition({x, 8});
            touch.releaseWorldPos = way;
            orb.ShootBeam(1);
            ASSERT_TRUE(WaitUntil([&] { return !orb.shootingON; }, 5));
            const Vec2 from = orb.tf->Position();
            const Vec2 aim = Vec2::FromAngle(orb.tf->Rotation());
            // A beam that did not point down would never meet the floor, and the division below
            // needs a height other than zero.
            ASSERT_LT(aim.y, 0);
            // Follows the aim from the orb until the height is used up. From {5000, 8} at 45
            // degrees down to the right, it moves 8 to the side and lands at x = 5008.
            EXPECT_NEAR(orb.intersection.x, from.x + aim.x * from.y / -aim.y, 0.05f);
            EXPECT_NEAR(orb.intersection.y, 0, 0.001f);
        }
    }
}

}  // namespace
}  // namespace game
