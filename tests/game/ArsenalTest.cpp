/*
 * Arms the hero through the save, makes him tap or swipe at a dummy that stands still, and checks
 * damage, spawned projectiles, the charging gauge and the attack zones. A special is an ordinary
 * swipe made while the gauge is ready, so tests first call Arm(), then Dummy(), then ChargeOn().
 * Spawn tallies and damage add up over a test, which is why they are compared with a value read
 * just before the move. The last tests cut attacks short by a hit, a leap, a change of weapon or
 * death, and look for a zone left on.
 */
#include "AttackTest.h"
#include "game/core/Cam.h"
#include "game/fighters/ThrowingWeapon2.h"
#include "game/fighters/ThrowingWeapon3.h"
#include "game/fighters/WeaponAbility.h"
#include "game/screens/ChargingGageController.h"

namespace game {
namespace {

constexpr int kHammer = 4;
constexpr int kAxe = 2;

/// The hero, with a helm so that his strikes charge, and the weapon of the test in his hand.
class ArsenalTest : public AttackTest {
protected:
    static ChargingGageController& Gauge() { return *ChargingGageController::instance; }

    // The save is written before Init(), which sets the hero up anew from it. The helm is needed
    // because without one a strike adds nothing to the gauge.
    void Arm(int weapon) {
        Saved::currentUnlockedHelmNumber.Set(1);
        Saved::currentUnlockedWeaponNumber.Set(weapon);
        Saved::selectedWeaponID.Set(weapon);
        Hero().Init();
        Wait(1);
    }

    /// Strikes the dummy by quick taps until the gauge is full: a pause drains it.
    void ChargeOn(const TypeOfEnemy& dummy) {
        for (int tap = 0; tap < 20 && !Gauge().isReady; ++tap) {
            TapWorld(dummy.Position() + Vec2{0, 2});
            Wait(0.15);
        }
        ASSERT_TRUE(Gauge().isReady);
        ASSERT_TRUE(WaitUntil([] { return !Hero().attackingNow; }, 2));
    }

    /// Strikes, swipes or spends the charge, and is killed that long into it.
    void DieDuring(int weapon, bool tap, bool charged, double after);

    // Only the sign and length of x matter: the swipe is level and starts 4 above the hero's feet.
    void SwipeToward(float x) {
        const Vec2 from = Near(0, 4);
        SwipeWorld(from, from + Vec2{x, 0});
    }

    enum class Move { Tap, Swipe, Special };
    enum class Interruption { Hit, Leap, NewWeapon };

    // A special charges first and then takes the same swipe branch as Move::Swipe; the full gauge
    // alone makes the difference.
    void Begin(Move move, TypeOfEnemy& dummy) {
        if (move == Move::Special) ChargeOn(dummy);
        if (move == Move::Tap) {
            TapWorld(dummy.Position() + Vec2{0, 2});
        } else {
            SwipeToward(dummy.Position().x - Hero().Position().x);
        }
    }

    void Interrupt(Interruption interruption) {
        switch (interruption) {
            case Interruption::Hit: {
                AttackInfo blow;
                blow.power = 1;
                blow.force = {-5, 5};
                // Clears any protection left from the move, so that the blow really interrupts
                // him.
                Hero().defenseType = Defense::Normal;
                Hero().Damaged(blow);
                break;
            }
            // Up and to the left, away from the dummy on his right, so that the tap is a leap and
            // not a strike.
            case Interruption::Leap: TapWorld(Near(-6, 6)); break;
            case Interruption::NewWeapon:
                Hero().EquipGetOrDrop(Equipping::RemoveImmediately);
                Hero().TakeWeapon(1);
                break;
        }
    }

    // Waits for the attack to end by itself, checks both zones, then proves by fresh damage that
    // the hero still obeys a tap.
    void ExpectNoZoneAndAStrikeAgain(TypeOfEnemy& dummy) {
        ASSERT_TRUE(WaitUntil([] { return !Hero().attackingNow; }, 4));
        WaitScaled(0.5);
        EXPECT_FALSE(Hero().COL_AttackZone->Enabled());
        EXPECT_FALSE(Hero().COL_AttackZoneCircle->Enabled());

        // The interruption may have moved the hero, so the dummy is put back within reach of where
        // he stands now.
        dummy.tf->SetPosition(Near(9, 0));
        // The enemy table holds its own position, which must follow the object. Slot 0 is the
        // dummy's because the field was cleared before it was spawned.
        AllObjectsInfo::enemy[0].pos = Near(9, 2);
        const float before = DamageTo(dummy);
        TapWorld(dummy.Position() + Vec2{0, 2});
        Wait(1);
        EXPECT_GT(DamageTo(dummy), before) << "he strikes again";
    }
};

TEST_F(ArsenalTest, StrikesChargeByTheWeaponAndIdlenessDrainsAnUnreadyGauge) {
    // The last two rows must add nothing: bare hands do not charge, and neither does a sword
    // without a helm.
    const struct {
        int helms;
        int weapon;
        int perStrike;
    } cases[] = {{1, 1, 30}, {1, kAxe, 25}, {1, 6, 45}, {1, 0, 0}, {0, 1, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.weapon);
        Saved::currentUnlockedHelmNumber.Set(each.helms);
        Saved::currentUnlockedWeaponNumber.Set(each.weapon);
        Saved::selectedWeaponID.Set(each.weapon);
        Hero().Init();
        Gauge().AddChargingGage();
        EXPECT_EQ(Gauge().chargingGage, each.perStrike);
    }

    Arm(1);
    // Three strikes of 30 give 90, which is not yet full. Half a second then drains 25, leaving
    // about 65, and two more strikes bring it to about 125, which is.
    for (int strike = 0; strike < 3; ++strike) Gauge().AddChargingGage();
    EXPECT_FALSE(Gauge().isReady);
    WaitScaled(0.5);
    EXPECT_NEAR(Gauge().chargingGage, 90 - 25, 2);
    Gauge().AddChargingGage();
    Gauge().AddChargingGage();
    EXPECT_TRUE(Gauge().isReady);
    // Once ready, the gauge no longer drains, so the same number must still stand after a second.
    const int full = Gauge().chargingGage;
    WaitScaled(1);
    EXPECT_EQ(Gauge().chargingGage, full);
}

// A tap, a swipe and a charged swipe, each toward a dummy, and what each must leave behind it.
TEST_F(ArsenalTest, EveryFamilyStrikesSwipesAndSpendsItsCharge) {
    // A melee swipe shoots nothing, and the spear's spin is all blade.
    constexpr std::optional<Kind> kNone;
    const struct {
        int weapon;
        std::optional<Kind> swipeShot;
        int swipeShots;
        std::optional<Kind> specialShot;
        int specialShots;
    } cases[] = {
        {1, kNone, 0, Kind::LightningBall, 1},
        {kAxe, kNone, 0, Kind::ThrowingWeapon3, 1},
        {3, kNone, 0, kNone, 0},
        {kHammer, kNone, 0, Kind::ThrowingWeapon2, 1},
        {5, Kind::ShockStunTrap, 1, Kind::Arrow1, 5},
        {6, Kind::EnergeBall, 1, Kind::EnergeBall, 8},
    };
    // A row without a projectile counts 0 both before and after, so its expected difference of 0
    // holds.
    const auto spawned = [](std::optional<Kind> kind) { return kind ? Spawned(*kind) : 0; };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.weapon);
        ClearField();
        Arm(each.weapon);
        const TypeOfEnemy& dummy = Dummy(9);
        TapWorld(dummy.Position() + Vec2{0, 2});
        Wait(0.9);
        EXPECT_GT(DamageTo(dummy), 0) << "the tap";

        int before = spawned(each.swipeShot);
        float damage = DamageTo(dummy);
        SwipeToward(dummy.Position().x - Hero().Position().x);
        Wait(1);
        EXPECT_EQ(spawned(each.swipeShot) - before, each.swipeShots);
        // Only a swipe that shoots nothing must hurt by itself; for weapons 5 and 6 the count of
        // shots is the check.
        if (each.swipeShots == 0) {
            EXPECT_GT(DamageTo(dummy), damage) << "the swipe";
        }
        ASSERT_TRUE(WaitUntil([] { return !Hero().attackingNow; }, 3));

        ChargeOn(dummy);
        // Read again, because weapon 6 shoots the same kind in both moves: its swipe has already
        // added one ball to the tally, and the special must add 8 more.
        before = spawned(each.specialShot);
        damage = DamageTo(dummy);
        SwipeToward(dummy.Position().x - Hero().Position().x);
        WaitScaled(1.5);
        EXPECT_EQ(spawned(each.specialShot) - before, each.specialShots);
        EXPECT_GT(DamageTo(dummy), damage) << "the special";
        EXPECT_FALSE(Gauge().isReady);
    }
}

// The weapon glows on through the special, and the charge goes only when it ends.
TEST_F(ArsenalTest, ASpentChargeLastsUntilTheSpecialEnds) {
    for (const int weapon : {3, 5, 6}) {
        SCOPED_TRACE(weapon);
        ClearField();
        Arm(weapon);
        const TypeOfEnemy& dummy = Dummy(9);
        ChargeOn(dummy);
        // The ready flag and the amount are separate: the flag drops as the special begins, while
        // the amount stays at this value until it is over.
        const int full = Gauge().chargingGage;
        SwipeToward(dummy.Position().x - Hero().Position().x);
        ASSERT_TRUE(WaitUntil([] { return !Gauge().isReady; }, 1));
        EXPECT_TRUE(Hero().attackingNow);
        EXPECT_EQ(Gauge().chargingGage, full);
        ASSERT_TRUE(WaitUntil([] { return !Hero().attackingNow; }, 3));
        Wait(0.1);
        EXPECT_EQ(Gauge().chargingGage, 0);
    }
}

TEST_F(ArsenalTest, AChargedHammerFliesOutHitsAndComesBackToTheHand) {
    Arm(kHammer);
    const TypeOfEnemy& dummy = Dummy(9);
    ChargeOn(dummy);
    const float before = DamageTo(dummy);

    SwipeToward(10);
    Wait(0.1);
    // While the hammer is in the air he counts as bare-handed, and he gets his family back only
    // when the flying copy is gone.
    EXPECT_EQ(Hero().GetKindOfWeaponNumber(), WeaponFamily::BareHands);
    EXPECT_EQ(Live(Kind::ThrowingWeapon2), 1);
    EXPECT_FALSE(Gauge().isReady);

    ASSERT_TRUE(WaitUntil([] { return Live(Kind::ThrowingWeapon2) == 0; }, 10));
    EXPECT_GT(DamageTo(dummy), before);
    EXPECT_EQ(Hero().grabingWeaponID, kHammer);
    EXPECT_EQ(Hero().GetKindOfWeaponNumber(), WeaponFamily::Hammer);
    EXPECT_FALSE(Hero().attackingNow);
}

TEST_F(ArsenalTest, AHammerWhoseThrowerDiesIsGoneThreeSecondsLater) {
    // The third and fourth values are the direction, here straight to the right, and the sixth is
    // the power.
    Generator::SpawnObj(Kind::ThrowingWeapon2, Near(0, 4), {1, 50, 1, 0, kHammer, 40, 0, 0, 0}, Hero().TF_InHands[0]);
    // Once it has turned for home.
    WaitScaled(0.7);
    Hero().hp = 0;
    // The two waits bracket the three seconds: still there at 2.8, gone by 3.3.
    WaitScaled(2.8);
    EXPECT_EQ(Live(Kind::ThrowingWeapon2), 1);
    WaitScaled(0.5);
    EXPECT_EQ(Live(Kind::ThrowingWeapon2), 0);
}

// Spawned by hand, so that the bounces and the power are known.
TEST_F(ArsenalTest, EachBounceTakesAPointFromTheHammerButNeverBelowTen) {
    for (const float power : {60.f, 11.f}) {
        ClearField();
        const TypeOfEnemy& dummy = Dummy(16);
        // Low and downward: it bounces once before it reaches him.
        Generator::SpawnObj(Kind::ThrowingWeapon2, Near(3, 4), {1, 50, 0.958f, -0.287f, kHammer, power, 0, 0, 0},
                            Hero().TF_InHands[0]);
        // Stops at the first hit, so the damage read next is that of one blow: 60 less one bounce
        // is 59, and 11 less one is 10.
        ASSERT_TRUE(WaitUntil([&] { return DamageTo(dummy) > 0; }, 3));
        EXPECT_EQ(DamageTo(dummy), power == 60 ? 59 : 10);
    }
}

TEST_F(ArsenalTest, AChargedAxeRicochetsLandsAndCanBeTakenBack) {
    Saved::nopickup.Set(1);
    Arm(kAxe);
    TypeOfEnemy& dummy = Dummy(9);
    ChargeOn(dummy);
    const float before = DamageTo(dummy);

    SwipeToward(10);
    Wait(0.1);
    EXPECT_EQ(Hero().GetKindOfWeaponNumber(), WeaponFamily::BareHands);
    // Must be fetched in flight, since AllLive finds only active copies. The pooled copy is
    // switched off on landing, so the reference still leads to the landed weapon afterwards.
    const ThrowingWeapon3& axe = *AllLive<ThrowingWeapon3>().at(0);
    WaitScaled(1.75);
    EXPECT_EQ(Live(Kind::ThrowingWeapon3), 1) << "it lands no sooner than its time";
    ASSERT_TRUE(WaitUntil([] { return Live(Kind::ThrowingWeapon3) == 0; }, 10));
    EXPECT_GT(DamageTo(dummy), before);

    WeaponAbility& landed = *axe.SCRT_WeaponAbility;
    EXPECT_EQ(landed.weaponID, kAxe);
    WaitScaled(0.2);
    EXPECT_LT(landed.sr->color.r, 1) << "it comes down with a flash";
    EXPECT_TRUE(landed.CanBeTaken());
    WaitScaled(2);
    // A Ref turns false once its object is gone, which shows that the axe was taken off the floor
    // and not merely that he holds one.
    const Ref<WeaponAbility> lying = &landed;
    // With the dummy gone, the tap is a leap, not a strike.
    dummy.Object().SetActive(false);
    AllObjectsInfo::Reset();
    TapWorld(landed.COL_WeaponTouchCol->tf->Position());
    Wait(0.3);
    EXPECT_FALSE(lying);
    EXPECT_EQ(Hero().GetKindOfWeaponNumber(), WeaponFamily::Axe);
}

// A glow that ends flashes white and darkens for about 0.77 s before the weapon has its own colours again.
TEST_F(ArsenalTest, AWeaponDroppedWithAFullChargeBlinksDarkensAndComesBack) {
    Arm(1);
    // Taken before charging, because the glow changes the sprite's colour.
    const Color own = Hero().SCRT_WeaponAbility->sr->color;
    ChargeOn(Dummy(9));
    Hero().EquipGetOrDrop(Equipping::Drop);
    EXPECT_FALSE(Gauge().isReady);
    EXPECT_EQ(Gauge().chargingGage, 0);
    const WeaponAbility& dropped = *Pool::instance->TF_EquipContainerOnFloor->GetInChildren<WeaponAbility>();
    EXPECT_EQ(dropped.sr->color, (Color{1, 1, 0})) << "one blink of yellow";

    // At 0.45 s the darkening is under way, so the sprite is a grey between the two ends. The next
    // wait brings the total to 1.05 s, past the end of it.
    WaitScaled(0.45);
    const Color grey = dropped.sr->color;
    EXPECT_GT(grey.r, 0.1f);
    EXPECT_LT(grey.r, 0.9f);
    EXPECT_EQ(grey.g, grey.r);
    EXPECT_EQ(grey.b, grey.r);
    WaitScaled(0.6);
    EXPECT_EQ(dropped.sr->color, own);
}

// The sword's charged dash keeps his grip on the floor; only the spear's spin slides, so that it can rebound.
TEST_F(ArsenalTest, OnlyTheSpearsSpinLetsGoOfTheFloor) {
    const struct {
        int weapon;
        float friction;
    } cases[] = {{1, Player::kNormalGrip.friction}, {3, Player::kNoGrip.friction}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.weapon);
        ClearField();
        Arm(each.weapon);
        ChargeOn(Dummy(9));
        SwipeToward(10);
        // The grip is changed only for the length of the special, so the friction has to be read
        // while that motion plays.
        ASSERT_TRUE(WaitUntil([] { return Hero().at->IsIn(Kolvarin::SpecialMotionZero); }, 1));
        EXPECT_EQ(Hero().rb->Material().friction, each.friction);
    }
}

// Swiped toward one edge, the charged spin comes back off it, and off the other, always inside the view.
TEST_F(ArsenalTest, TheSpearsSpinReboundsOffTheEdgesOfTheView) {
    Arm(3);
    ChargeOn(Dummy(9));
    SwipeToward(10);
    ASSERT_TRUE(WaitUntil([] { return Hero().at->IsIn(Kolvarin::SpecialMotionZero); }, 1));

    int rebounds = 0;
    // The swipe goes right, so the first heading is positive. A velocity of the opposite sign
    // counts as one rebound and flips the heading; a velocity of zero counts as none.
    float heading = 1;
    float farthest = 0;
    // Doubles as the probe of WaitUntil: each poll records turns and distance, and it returns
    // false when the motion ends.
    const auto spinning = [&] {
        if (!Hero().at->IsIn(Kolvarin::SpecialMotionZero)) return false;
        const float vx = Hero().rb->Velocity().x;
        if (vx * heading < 0) {
            heading = -heading;
            ++rebounds;
        }
        farthest = std::max(farthest, std::abs(Hero().Position().x - Cam::X()));
        return true;
    };
    EXPECT_TRUE(WaitUntil([&] { return !spinning(); }, 3));
    EXPECT_GE(rebounds, 2);
    // A step at the spin's speed may carry him a little past a wall before it sends him back.
    EXPECT_LT(farthest, Cam::instance->screenSize.x - 2 + 3.5f);
}

TEST_F(ArsenalTest, ATargetThatStaysInsideIsHitAgainAndAgain) {
    const TypeOfEnemy& dummy = Dummy(6);
    // Up against the ceiling above him, it stays over his hit box.
    Generator::SpawnObj(Kind::ThrowingWeapon3, dummy.Position() + Vec2{0, 3}, {1, 0, 1, 0, kAxe, 15, 0, 0, 0},
                        Hero().TF_InHands[0]);
    WaitScaled(0.5);
    // At a power of 15 this asks for at least five hits, 75 points, in half a second of game time.
    EXPECT_GE(DamageTo(dummy), 15 * 5);
}

// Whatever breaks into a blow, a swipe or a special, and whenever, he can strike again and no zone stays open.
TEST_F(ArsenalTest, NoInterruptedAttackLeavesAZoneOnOrTheHeroUnableToStrike) {
    // The hero must outlive 180 combinations in one game, so the blows may interrupt him but not
    // kill him.
    Hero().immortal = true;
    for (const int weapon : {0, 1, kAxe, 3, kHammer, 5, 6}) {
        for (const Move move : {Move::Tap, Move::Swipe, Move::Special}) {
            // Bare hands never fill the gauge, so ChargeOn() would fail here.
            if (weapon == 0 && move == Move::Special) continue;
            for (const Interruption interruption : {Interruption::Hit, Interruption::Leap, Interruption::NewWeapon}) {
                for (const double after : {0.03, 0.12, 0.3}) {
                    SCOPED_TRACE(fmt::format("weapon {} move {} interrupted by {} after {}", weapon, int(move),
                                             int(interruption), after));
                    ClearField();
                    Arm(weapon);
                    TypeOfEnemy& dummy = Dummy(9);
                    Begin(move, dummy);
                    WaitScaled(after);
                    Interrupt(interruption);
                    ExpectNoZoneAndAStrikeAgain(dummy);
                }
            }
        }
    }
}

TEST_F(ArsenalTest, AHeroWhoDiesMidAttackLeavesNoZoneOpen) {
    enum class Move { Tap, Swipe, Special };
    for (const int weapon : {0, 1, kAxe, 3, kHammer, 5, 6}) {
        for (const Move move : {Move::Tap, Move::Swipe, Move::Special}) {
            if (weapon == 0 && move == Move::Special) continue;
            for (const double after : {0.03, 0.1, 0.2}) {
                SCOPED_TRACE(fmt::format("weapon {} move {} after {}", weapon, int(move), after));
                // A plain swipe is the case in which both flags are false.
                DieDuring(weapon, move == Move::Tap, move == Move::Special, after);
            }
        }
    }
}

void ArsenalTest::DieDuring(int weapon, bool tap, bool charged, double after) {
    // A new game each time: the last one ended with his death.
    AttackTest::SetUp();
    Arm(weapon);
    SkipTheAvoidLesson();
    // Spawned after Arm(), whose wait would otherwise leave time for things to shift before the
    // attack.
    const TypeOfEnemy& dummy = Dummy(9);
    if (charged) ChargeOn(dummy);
    if (tap) {
        TapWorld(dummy.Position() + Vec2{0, 2});
    } else {
        SwipeToward(dummy.Position().x - Hero().Position().x);
    }
    // The delay counts from the moment the attack has begun, not from the touch.
    ASSERT_TRUE(WaitUntil([] { return Hero().attackingNow; }, 1));
    WaitScaled(after);
    AttackInfo blow;
    blow.power = 100000;
    Hero().defenseType = Defense::Normal;
    Hero().Damaged(blow);
    ASSERT_FALSE(Hero().IsAlive());
    Wait(0.3);
    EXPECT_FALSE(Hero().COL_AttackZone->Enabled());
    EXPECT_FALSE(Hero().COL_AttackZoneCircle->Enabled());
    // Reviving him must also clear the attack that death cut off, or he could not strike in the
    // next game.
    Hero().Init();
    EXPECT_FALSE(Hero().attackingNow);
}

}  // namespace
}  // namespace game
