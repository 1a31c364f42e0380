/*
 * Spawns shots, bolts, missiles, grenades and traps directly through the Generator and checks whom
 * they hurt, how often, and when they go. Near gives places relative to the hero, and Dummy sets
 * an enemy at a distance from him. The list of numbers passed to SpawnObj means something
 * different for each kind, so its order must match what that kind reads. Results come from
 * DamageTo, the hero's hitsTaken and the number of live copies, mostly after a wait in scaled game
 * time.
 */
#include "AttackTest.h"
#include "game/attacks/Arrow1.h"
#include "game/attacks/LightningBall.h"
#include "game/attacks/LightningStrikes.h"
#include "game/attacks/ShockStunTrap.h"
#include "game/core/GM.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/data/Sprites.h"

namespace game {
namespace {

// The layer decides whom a shot can hurt: one on the hero's layer strikes enemies, one on the
// enemies' layer the hero.
constexpr Layer kHero = Layers::HeroAttacks;
constexpr Layer kEnemy = Layers::EnemyAttacks;

class ShotTest : public AttackTest {
protected:
    /// The hero's shot toward a dummy and an enemy's toward the hero, each from `start` before its target.
    void ShootAtBoth(Kind kind, float speed, float start, float timeScale) {
        // The helper runs many times in one test, so what the last run left is cleared first.
        ClearField();
        const TypeOfEnemy& dummy = Dummy(6);
        GM::instance->RemoveSlowMotion();
        Time::SetScale(timeScale);
        // The count may run on from earlier runs, so only its growth is checked.
        const int hitsBefore = Hero().hitsTaken;
        // With a start of -9 this shot flies from -3 to the dummy at 6, and the other from -9 to
        // the hero at 0, so both cover the same distance.
        Generator::SpawnObj(kind, Near(6 + start, 2), {kHero, 7, speed, 0, 0, 0, 0});
        Generator::SpawnObj(kind, Near(start, 2), {kEnemy, 0, speed, 0, 0, 0, 0});
        Hero().defenseType = Defense::BrokenArmor;

        // A shot that missed would be gone in the end too, so the damage below is what proves the
        // hits.
        ASSERT_TRUE(WaitUntil([kind] { return Live(kind) == 0; }));
        EXPECT_EQ(DamageTo(dummy), 7);
        EXPECT_EQ(Hero().hitsTaken, hitsBefore + 1);
    }
};

// At 300 a shot crosses twice a hit box's width in one step. The starts put that step's ends everywhere.
TEST_F(ShotTest, TheFastestShotsNeverPassThroughAHitBox) {
    for (const float timeScale : {1.f, 0.2f}) {
        for (const Kind kind : {Kind::Arrow1, Kind::SmallLightningBall}) {
            for (const float speed : {60.f, 300.f}) {
                // Gives the starts -9, -7.7, -6.4, -5.1 and -3.8. With two time scales, two kinds
                // and two speeds that makes 40 runs.
                for (float start = -9; start < -3; start += 1.3f) {
                    SCOPED_TRACE(fmt::format("kind {} at {} from {}, time {}", int(kind), speed, start, timeScale));
                    ShootAtBoth(kind, speed, start, timeScale);
                }
            }
        }
    }
}

// Both dummies stand in the line of fire. An arrow pierces by its zoneKind and a large ball by its
// bounceMode, while a small ball stops at the first enemy even with the mode that lets a large one
// through. A damage of 9.9 counts as 9, since fractions are cut off.
TEST_F(ShotTest, OnlyPiercingShotsGoOnToTheSecondEnemy) {
    const struct {
        Kind kind;
        float zoneKind;
        float bounceMode;
        float secondDamage;
    } cases[] = {
        {Kind::Arrow1, Arrow1::kPiercing, 0, 9},
        {Kind::Arrow1, 0, 0, 0},
        {Kind::LightningBall, 0, LightningBall::kPassThrough, 9},
        {Kind::LightningBall, 0, 3, 0},
        {Kind::SmallLightningBall, 0, LightningBall::kPassThrough, 0},
    };
    for (const auto& shot : cases) {
        ClearField();
        const TypeOfEnemy& first = Dummy(6);
        const TypeOfEnemy& second = Dummy(14);
        Generator::SpawnObj(shot.kind, Near(0, 2), {kHero, 9.9f, 60, 0, shot.zoneKind, 0, shot.bounceMode});
        ASSERT_TRUE(WaitUntil([&] { return Live(shot.kind) == 0; }));
        EXPECT_EQ(DamageTo(first), 9);
        EXPECT_EQ(DamageTo(second), shot.secondDamage);
    }
    // The hero's own shots start at his place and must not hurt him.
    EXPECT_EQ(Hero().hp, Hero().maxHP);
}

// On landing the flying arrow is exchanged for another kind, which stands at floor height and
// keeps the angle of flight: equal speeds forward and down give -45 degrees.
TEST_F(ShotTest, AnArrowStandsInTheFloorForASecond) {
    Generator::SpawnObj(Kind::Arrow1, Near(5, 8), {kEnemy, 9, 40, -40, 0, 0, 0});
    ASSERT_TRUE(WaitUntil([] { return Live(Kind::Arrow2) == 1; }));
    const GameObject& remnant = *Pool::instance->CopiesOf(Kind::Arrow2)[0].object;
    EXPECT_EQ(Live(Kind::Arrow1), 0);
    EXPECT_EQ(remnant.Position().y, 0);
    // Compared as a difference of angles, so that 315 and -45 count as the same.
    EXPECT_NEAR(DeltaAngle(remnant.Rotation(), -45), 0, 0.1f);
    WaitScaled(1.05);
    EXPECT_EQ(Live(Kind::Arrow2), 0);
}

TEST_F(ShotTest, ABallBouncesUnderTheCeilingOnlyForItsTime) {
    Generator::SpawnObj(Kind::LightningBall, Near(10, 10), {kEnemy, 9, 0, 40, 0, 0, 3});
    // This ball is sent down in the mode that bursts on the floor, so of the two only the first is
    // left at the check.
    Generator::SpawnObj(Kind::LightningBall, Near(15, 10), {kEnemy, 9, 0, -40, 0, 0, LightningBall::kBurstOnTheFloor});
    WaitScaled(2.9);
    const auto balls = AllLive<LightningBall>();
    ASSERT_EQ(balls.size(), 1);
    // At 40 a second the ball would be far above this height after 2.9 s had nothing turned it
    // back.
    EXPECT_LT(balls[0]->tf->Position().y, 22);
    // The push it gives must follow its present flight, not the one it was spawned with.
    EXPECT_EQ(balls[0]->SCRT_AttackInfo->force, balls[0]->rb->Velocity());
    WaitScaled(3);
    EXPECT_EQ(Live(Kind::LightningBall), 0);
}

// The grenade has no side. Lying at 5, it is 5 from the hero and 7 from the nearer dummy, which
// are both hurt, and 8.5 from the farther one, which is not. The fuse is 1.2 s, so nothing has
// happened at 1.1 s and it is over by 1.3 s.
TEST_F(ShotTest, AGrenadeHurtsBothSidesWithinItsReachWhenItsFuseEnds) {
    const TypeOfEnemy& near = Dummy(12);
    const TypeOfEnemy& far = Dummy(13.5f);
    Generator::SpawnObj(Kind::Grenade, Near(5, 0.5f), {0, 0, 1.2f, 100});
    WaitScaled(1.1);
    EXPECT_EQ(Hero().hp, Hero().maxHP);
    ASSERT_TRUE(WaitUntil([] { return Live(Kind::Grenade) == 0; }, 0.2));
    EXPECT_LT(Hero().hp, Hero().maxHP);
    // The blast pushes him away from the grenade, which is on his right.
    EXPECT_LT(Hero().rb->Velocity().x, 0);
    EXPECT_EQ(DamageTo(near), 100);
    EXPECT_EQ(DamageTo(far), 0);
}

TEST_F(ShotTest, AnEnemysBoltWarnsExactlyWhereItWillStrike) {
    Generator::SpawnObj(Kind::Lightning1, Near(0, 0), {1, 20, kEnemy, ZoneKind::Plain, 0.5f, 0});
    // Looks just before the delay of 0.5 s ends: the warning shows at the hero's place, and he has
    // not been hit yet.
    WaitScaled(0.45);
    const SpriteRenderer& warning = *AllLive<Lightning1>().at(0)->SR_IMG_AttackZone;
    EXPECT_TRUE(warning.IsLive());
    EXPECT_NEAR(warning.Bounds().Centre().x, Hero().Position().x, 0.1f);
    EXPECT_NEAR(warning.Bounds().Size().x, 5, 0.5f);
    EXPECT_EQ(Hero().hitsTaken, 0);
    WaitScaled(1);
    EXPECT_EQ(Hero().hitsTaken, 1);
    EXPECT_EQ(Live(Kind::Lightning1), 0);
}

// The hand bolt starts at 3 and points along 0 degrees, away from the hero at 0, so it misses him.
// The second starts at 28 and points along 180 degrees, back at him, and hits once.
TEST_F(ShotTest, TheHerosBoltStrikesAtOnceAndAHandBoltOnlyAhead) {
    const TypeOfEnemy& dummy = Dummy(10);
    Generator::SpawnObj(Kind::Lightning1, Near(10, 0), {-1, 20, kHero, ZoneKind::Lightning, 100, 1});
    Generator::SpawnObj(Kind::Lightning2, Near(3, 2), {0, 20, kEnemy, ZoneKind::Plain, 0, 0});
    WaitScaled(0.6);
    EXPECT_EQ(DamageTo(dummy), 20);
    EXPECT_EQ(Live(Kind::LightningStunEffect), 1);
    EXPECT_EQ(Hero().hitsTaken, 0);

    Generator::SpawnObj(Kind::Lightning2, Near(28, 2), {180, 20, kEnemy, ZoneKind::Plain, 0, 0});
    WaitScaled(0.6);
    EXPECT_EQ(Hero().hitsTaken, 1);
    EXPECT_EQ(Live(Kind::Lightning2) + Live(Kind::LightningStunEffect), 0);
}

// Starts 22 behind the hero and above him, so it has to turn downward to reach him.
TEST_F(ShotTest, EnemyMissilesTurnTowardTheHeroAndHitHimOnce) {
    Generator::SpawnObj(Kind::HommingMagic3, Near(-22, 8), {20, 1, 0, 50, 5}, Hero().tf);
    ASSERT_TRUE(WaitUntil([] { return Live(Kind::HommingMagic3) == 0; }));
    EXPECT_EQ(Hero().hitsTaken, 1);
    EXPECT_LT(Hero().hp, Hero().maxHP);
}

TEST_F(ShotTest, TheCloakBossMissileBurnsLongerInLaterChallenges) {
    for (const auto& [level, fuse] : {std::pair{0, 0.5}, {2, 1.5}, {3, 4.0}}) {
        HiddenLevelController::instance->hiddenLevel = level;
        // Spawned 200 away from the hero, so that the fuse ends it and not a hit.
        Generator::SpawnObj(Kind::HommingMagic1, Near(200, 10), {-1, 20}, Hero().tf);
        // Looks 0.05 s before and 0.05 s after the fuse's end, which pins its length for each
        // level.
        WaitScaled(fuse - 0.05);
        EXPECT_EQ(Live(Kind::HommingMagic1), 1) << level;
        WaitScaled(0.1);
        EXPECT_EQ(Live(Kind::HommingMagic1), 0) << level;
    }
}

// The ball is spawned without speed on top of the dummy, so the same enemy is struck again and
// again: 6 strikes of 10 make 60.
TEST_F(ShotTest, TheStaffsBallStrikesSixTimes) {
    const TypeOfEnemy& dummy = Dummy(8);
    Generator::SpawnObj(Kind::EnergeBall, Near(8, 2), {0, 0, 10});
    WaitScaled(3.1);
    EXPECT_EQ(DamageTo(dummy), 60);
    EXPECT_EQ(Live(Kind::EnergeBall), 0);
}

// Armed, it pulses once a second for 30 s, and goes on pulsing through the half second in which it looks spent.
TEST_F(ShotTest, TheTrapArmsStunsAndGoesAway) {
    TypeOfEnemy& dummy = Dummy(8);
    Generator::SpawnObj(Kind::ShockStunTrap, Near(6, 2), {0, 0, 1, 1});
    const ShockStunTrap& trap = *AllLive<ShockStunTrap>().at(0);
    // Two seconds pass without damage while the trap arms, and the first pulse falls in the half
    // second after them.
    WaitScaled(2);
    EXPECT_EQ(DamageTo(dummy), 0);
    WaitScaled(0.5);
    EXPECT_GT(dummy.freezingTime, 0);
    EXPECT_EQ(Live(Kind::ShockStunRing), 1);
    // Every hit holds the pulse's clip back by a frame: thirty of them would carry its last pulse past the end.
    dummy.tf->SetPosition(Near(30, 0));

    // The change of picture marks the start of the last half second.
    const Sprite* spent = Sprites::instance->etcSpriteList[Sprites::Etc::IdleTrap];
    ASSERT_TRUE(WaitUntil([&] { return trap.SR_IMG_ShockStunTrap->sprite == spent; }, 31));
    EXPECT_FALSE(trap.GO_Glow->ActiveSelf());
    // Placed only now, so any damage to it comes from a pulse after the trap looks spent. It takes
    // exactly one, within the second allowed.
    const TypeOfEnemy& latecomer = Dummy(5);
    ASSERT_TRUE(WaitUntil([] { return Live(Kind::ShockStunTrap) == 0; }, 1));
    EXPECT_EQ(DamageTo(latecomer), 1);
    EXPECT_GT(latecomer.freezingTime, 0);
    // The first dummy was moved out of reach after one pulse, so its damage has stayed at 1.
    EXPECT_EQ(DamageTo(dummy), 1);
}

}  // namespace
}  // namespace game
