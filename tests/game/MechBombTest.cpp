/*
 * Checks the mech bomb, from its warning to its blast, and the carrier that drops such bombs while
 * it sweeps across the view. The first test spawns a bomb by hand at a chosen distance from the
 * hero, and the second leaves the dropping to the carrier and watches its path and rhythm.
 */
#include "AttackTest.h"
#include "game/bosses/MechBomb.h"
#include "game/bosses/MechBombGenerator.h"
#include "game/core/Cam.h"

namespace game {
namespace {

constexpr float kFuse = 3.5f;
// The hero's size and the blast's reach.
constexpr float kReach = 1 + 7;

TEST_F(AttackTest, AMechBombWarnsInItsLastSecondAndHurtsOnlyTheHeroWithinItsReach) {
    // The distances are 7.7 and 8.3, just within the reach of 8 and just beyond it.
    for (const float distance : {kReach - 0.3f, kReach + 0.3f}) {
        SCOPED_TRACE(distance);
        ClearField();
        Hero().hp = Hero().maxHP;
        const TypeOfEnemy& beside = Dummy(3);
        // A hero who still drifted would change the distance under test.
        Hero().rb->SetVelocity({});
        Generator::SpawnObj(Kind::MechBomb, Near(distance, 0), {0, 0, kFuse, 100});
        const MechBomb& bomb = *AllLive<MechBomb>().at(0);
        // This stops 1.1 seconds before the blast, when the zone is still invisible. The next 0.2
        // seconds leave 0.9 on the fuse, so the warning must have begun.
        WaitScaled(kFuse - 1.1f);
        EXPECT_EQ(bomb.SR_ExplosionZone->color.a, 0);
        WaitScaled(0.2);
        EXPECT_GT(bomb.SR_ExplosionZone->color.a, 0);
        EXPECT_EQ(Hero().hp, Hero().maxHP);
        ASSERT_TRUE(WaitUntil([] { return Live(Kind::MechBomb) == 0; }, 1));
        EXPECT_EQ(Hero().hp < Hero().maxHP, distance < kReach);
        EXPECT_EQ(DamageTo(beside), 0);
    }
}

TEST_F(AttackTest, TheBombCarrierSweepsTheViewAndDropsABombEveryTwoSeconds) {
    Generator::SpawnObj(Kind::MechBombGenerator, Near(0, 5));
    const auto& carrier = *AllLive<MechBombGenerator>().at(0);
    const Vec2 view = Cam::instance->screenSize;
    // The carrier takes its own place at the height of the view, whatever height it was spawned
    // at.
    EXPECT_EQ(carrier.tf->Position(), (Vec2{0, view.y}));

    int turns = 0;
    double lastDrop = Time::Now();
    float heading = carrier.rb->Velocity().x;
    for (int bomb = 1; bomb <= 5; ++bomb) {
        // Runs again and again while the test waits, so it also counts the turns: the product of
        // the old and new speeds is negative when the direction has flipped.
        const auto dropped = [&] {
            if (carrier.rb->Velocity().x * heading < 0) ++turns;
            heading = carrier.rb->Velocity().x;
            EXPECT_LT(std::abs(carrier.tf->Position().x - Cam::X()), view.x + 1);
            return Spawned(Kind::MechBomb) == bomb;
        };
        ASSERT_TRUE(WaitUntil(dropped, 8));
        EXPECT_NEAR(Time::Now() - lastDrop, 2, 0.05);
        lastDrop = Time::Now();
        const auto bombs = AllLive<MechBomb>();
        const auto toCarrier = [&](const MechBomb* each) {
            return Distance(each->tf->Position(), carrier.tf->Position());
        };
        // The bomb just dropped is the one nearest to the carrier, as the earlier ones have fallen
        // away.
        const MechBomb& last = **std::ranges::min_element(bombs, {}, toCarrier);
        // Straight down, from 50 to 99 a second, and a frame's fall faster.
        EXPECT_NEAR(last.rb->Velocity().x, 0, 0.01f);
        EXPECT_TRUE(last.rb->Velocity().y <= -50 && last.rb->Velocity().y > -102) << last.rb->Velocity().y;
    }
    EXPECT_GE(turns, 2);
    // They are heavy, and bounce no higher than the hero.
    WaitScaled(1);
    for (const auto* bomb : AllLive<MechBomb>()) EXPECT_LT(bomb->tf->Position().y, 5);
}

}  // namespace
}  // namespace game
