/*
 * Checks how Generator::SpawnObj hands out pooled copies and sets them up from a list of numbers.
 * A spawn takes a free copy, switches it on, places it and reads the values by position; if all
 * copies are busy, it only counts a drop. The tests look at the copies in the pool directly, by
 * kind and number, to see which was used and what it received.
 */
#include "AttackTest.h"
#include "game/attacks/Arrow1.h"
#include "game/fighters/WeaponAbility.h"
#include "game/screens/FlyingGemImageForUI.h"

namespace game {
namespace {

class FactoryTest : public AttackTest {
protected:
    static GameObject& Copy(Kind kind, int number) {
        return *Pool::instance->CopiesOf(kind)[static_cast<std::size_t>(number)].object;
    }

    /// Layer, power, velocity, zone kind, stun chance and stun seconds.
    static void Shoot(Vec2 from, float speed) {
        // The velocity takes two of the seven values, speed across and 0 upward, so the order here
        // must match what the arrow reads.
        Generator::SpawnObj(Kind::Arrow1, from, {Layers::HeroAttacks, 10, speed, 0, 0, 0, 0});
    }
};

TEST_F(FactoryTest, ASpawnTakesTheFirstFreeCopyAndNothingWhileAllAreBusy) {
    const int copies = static_cast<int>(Pool::instance->CopiesOf(Kind::Arrow1).size());
    // With three or more, copy 1 has a busy copy on either side when it alone is freed.
    ASSERT_GE(copies, 3);
    for (int i = 0; i < copies; ++i) Shoot(Near(2, 4), 30);
    EXPECT_EQ(Live(Kind::Arrow1), copies);

    // Taken as a starting point, so that only the drop from the next shot is measured.
    const int dropped = Generator::TallyOf(Kind::Arrow1).dropped;
    Shoot(Near(-5, 6), -50);
    EXPECT_EQ(Generator::TallyOf(Kind::Arrow1).dropped, dropped + 1);
    EXPECT_EQ(Live(Kind::Arrow1), copies);

    // The copy that came free is the one used, and it is set up with the new values.
    Copy(Kind::Arrow1, 1).SetActive(false);
    // Place and direction differ from those of the first volley, so values left over from the
    // earlier flight would show.
    Shoot(Near(-5, 6), -50);
    const GameObject& reused = Copy(Kind::Arrow1, 1);
    EXPECT_TRUE(reused.ActiveSelf());
    EXPECT_EQ(reused.Position(), Near(-5, 6));
    EXPECT_FLOAT_EQ(reused.Get<Arrow1>()->rb->Velocity().x, -50);
}

TEST_F(FactoryTest, AnEnemyIsArmedWithItsFirstValueCutTowardZero) {
    // 1.9 gives weapon 1 and 2.9 gives weapon 2, where rounding would give 2 and 3. An enemy
    // spawned without values is bare-handed.
    Generator::SpawnObj(Kind::Enemy1, Near(15, 0), {1.9f});
    Generator::SpawnObj(Kind::Enemy1, Near(20, 0));
    Generator::SpawnObj(Kind::Enemy10, Near(25, 0), {2.9f});
    const auto weaponOf = [](int slot) {
        return AllObjectsInfo::SCRT_EnemyList[slot]->Fighter()->GetKindOfWeaponNumber();
    };
    EXPECT_EQ(weaponOf(0), WeaponFamily::Sword);
    EXPECT_EQ(weaponOf(1), WeaponFamily::BareHands);
    EXPECT_EQ(weaponOf(2), WeaponFamily::Axe);
}

TEST_F(FactoryTest, ASetUpThatLacksValuesIsLoggedAndLeavesTheCopyOnUnset) {
    testing::internal::CaptureStderr();
    // Six values, one short of the seven that an arrow reads. The copy is already active and in
    // place when this is noticed, but its velocity stays zero.
    Generator::SpawnObj(Kind::Arrow1, Near(3, 4), {Layers::HeroAttacks, 10, 30, 0, 0, 0});
    const std::string log = testing::internal::GetCapturedStderr();
    expectedErrors = 1;

    EXPECT_NE(log.find("SpawnObj error 12 (0) : "), std::string::npos) << log;
    const GameObject& arrow = Copy(Kind::Arrow1, 0);
    EXPECT_TRUE(arrow.ActiveSelf());
    EXPECT_EQ(arrow.Position(), Near(3, 4));
    EXPECT_EQ(arrow.Get<Arrow1>()->rb->Velocity(), Vec2{});
}

TEST_F(FactoryTest, ClearingTheFieldLetsGemsFlyOnAndTakesTheEquipmentOffTheFloor) {
    GM::FlyingGemImageForUI({-600, 300}, {600, 400}, 0, FlyingGemImageForUI::kSmall);
    Generator::SpawnObj(Kind::Dust, Near(1, 0));
    Shoot(Near(2, 4), 30);
    Hero().TakeWeapon(4);
    Hero().EquipGetOrDrop(Equipping::Drop);
    // Makes sure that a weapon does lie on the floor, or the last check would pass without proving
    // anything.
    ASSERT_FALSE(AllLive<WeaponAbility>().empty());

    ClearField();
    RunFrame();
    EXPECT_EQ(Live(Kind::FlyingGemImageForUI), 1);
    EXPECT_EQ(Live(Kind::Dust), 0);
    EXPECT_EQ(Live(Kind::Arrow1), 0);
    EXPECT_TRUE(AllLive<WeaponAbility>().empty());
}

}  // namespace
}  // namespace game
