/*
 * Collects each bead as a player would, by a tap, and checks what it sets loose through live
 * copies, spawn tallies, damage and the hero's hit points. The shield tests skip the bead and
 * raise shields directly, so that their lengths are known. Waits run in game time and stand just
 * before and just after the moment under test.
 */
#include "AttackTest.h"
#include "content/attacks/AttackKinds.h"
#include "game/attacks/AdvBeadItem.h"
#include "game/attacks/BeadItem.h"
#include "game/attacks/LightningShield.h"

namespace game {
namespace {

class BeadTest : public AttackTest {
protected:
    /// Drops a bead, lets it come to rest, and taps it.
    void Collect(Bead kind) {
        Generator::SpawnObj(Kind::BeadItem, Near(0, 0), {kind});
        WaitScaled(0.9);
        // The bead appears at the hero's feet, so this shows that touching him does not collect it
        // too early.
        ASSERT_EQ(Live(Kind::BeadItem), 1) << "it was taken as it popped out";
        WaitScaled(3);
        TapWorld(AllLive<BeadItem>().at(0)->tf->Position());
        ASSERT_TRUE(WaitUntil([] { return Live(Kind::BeadItem) == 0; }, 2));
    }

    static void RaiseShield(float seconds = 10) {
        Generator::SpawnObj(Kind::LightningShield, Near(0, 2), {seconds}, Hero().TF_CenterBone);
    }

    /// Says whether the blow cost him anything.
    static bool Strike() {
        AttackInfo blow;
        blow.power = 10;
        const float before = Hero().hp;
        Hero().Damaged(blow);
        return Hero().hp < before;
    }

    // A broken shield can still be a live object, so a whole one is told by its visible part.
    static long WholeShields() {
        return std::ranges::count_if(AllLive<LightningShield>(),
                                     [](auto* shield) { return shield->GO_Shield->ActiveSelf(); });
    }
};

TEST_F(BeadTest, TheShieldBeadAbsorbsOneHitAndGivesHalfASecondOfGrace) {
    Collect(Bead::Shield);
    EXPECT_FALSE(Strike());
    WaitScaled(0.4);
    EXPECT_EQ(WholeShields(), 0);
    EXPECT_FALSE(Strike());
    // 0.4 and 0.2 make 0.6 s since the hit, just past the half second of grace.
    WaitScaled(0.2);
    EXPECT_TRUE(Strike());
}

TEST_F(BeadTest, TheMissileBeadHuntsAnEnemy) {
    const TypeOfEnemy& dummy = Dummy(18);
    Collect(Bead::Missiles);
    EXPECT_EQ(Live(Kind::HommingMagic2), 6);
    WaitScaled(4.1);
    // 90 points, or three hits of 30, so up to half of the six missiles may miss.
    EXPECT_GE(DamageTo(dummy), 3 * 30);
    EXPECT_EQ(Live(Kind::HommingMagic2), 0);
    EXPECT_EQ(Hero().hitsTaken, 0);
}

TEST_F(BeadTest, TheGrenadeBeadBlastsThoseAround) {
    // The grenades burst around the hero himself, who must not die of them.
    Hero().immortal = true;
    Collect(Bead::Grenades);
    EXPECT_EQ(Live(Kind::Grenade), 5);
    const TypeOfEnemy& dummy = Dummy(9);
    WaitScaled(1.3);
    EXPECT_GE(DamageTo(dummy), 300);
}

TEST_F(BeadTest, TheTurretBeadFiresTwentyBallsAndShrinksAway) {
    Collect(Bead::Turret);
    WaitScaled(1.6);
    EXPECT_EQ(Live(Kind::SmallLightningBall), 2);
    WaitScaled(3.6);
    EXPECT_EQ(Spawned(Kind::SmallLightningBall), 20);
    EXPECT_EQ(Live(Kind::GeneralShootingMachine), 0);
}

TEST_F(BeadTest, AnUnusedShieldRunsOut) {
    RaiseShield();
    WaitScaled(9.9);
    EXPECT_EQ(WholeShields(), 1);
    WaitScaled(0.2);
    EXPECT_EQ(Live(Kind::LightningShield), 0);
    EXPECT_TRUE(Strike());
}

TEST_F(BeadTest, NoOlderTimerEndsANewShield) {
    // Each history leaves a timer running from an older shield or hit. In the last, a shield of
    // 1.5 s breaks at once and a new one comes 1 s later, so the old time runs out half a second
    // into the new shield.
    const std::pair<const char*, std::function<void()>> histories[] = {
        {"just after a hit", [&] { Strike(), WaitScaled(0.2); }},
        {"while an older one breaks", [&] { RaiseShield(), Strike(), WaitScaled(0.2); }},
        {"in the step that breaks an older one", [&] { RaiseShield(1), Strike(); }},
        {"before a broken one's time is up", [&] { RaiseShield(1.5f), Strike(), WaitScaled(1); }},
    };
    for (const auto& [when, history] : histories) {
        SCOPED_TRACE(when);
        history();
        RaiseShield();
        WaitScaled(2.5);
        EXPECT_EQ(WholeShields(), 1);
        EXPECT_FALSE(Strike());
        // Long enough for the new shield's own grace to end, after which his defence must be
        // normal again.
        WaitScaled(2.5);
        EXPECT_EQ(Hero().defenseType, Defense::Normal);
    }
}

TEST_F(BeadTest, ThePlacedBeadCanBeTakenOnceItsHalvesHaveJoined) {
    GameObject& bead = Pool::instance->Object().Instantiate({"AdvBeadItem", content::BuildAdvBeadItem});
    // The halves join while the bead is away from the hero, so only the time beside him counts:
    // still there at 0.2 s, taken by 0.5 s.
    WaitScaled(3);
    bead.SetPosition(Near(0, 2));
    WaitScaled(0.2);
    EXPECT_TRUE(bead.ActiveSelf());
    WaitScaled(0.3);
    EXPECT_FALSE(bead.ActiveSelf());
}

}  // namespace
}  // namespace game
