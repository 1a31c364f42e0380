// The rules by which the enemies differ.

#include <set>

#include <fmt/core.h>

#include "EnemyTest.h"
#include "engine/data/Assets.h"
#include "game/attacks/LightningStrikes.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/WeaponAbility.h"
#include "game/fighters/rig/AttackWarning.h"
#include "game/fighters/rig/Cloak.h"
#include "game/screens/HPcontroller.h"

namespace game {
namespace {

using EnemyRulesTest = EnemyTest;

// Meeting the same boss again counts as a further visit, so the inner loop walks along one row of
// the table. Enemy10 has two rows that both begin at their first weapon, which shows that visits
// are counted apart for each spawn value.
TEST_F(EnemyRulesTest, AreaBossesComeBackBetterArmed) {
    struct Case {
        Kind kind;
        int value;
        std::array<int, 7> weapons;
    };
    // The weapon number rises by 6 with each visit until it reaches the row's last: Enemy10 with
    // value 2 goes 2, 8, 14, 20, 26 and stays at 26, while Enemy11 takes one step more, to 35.
    // Empty braces fill the row with zeros, for those whose weapon number is 0 at every visit.
    const Case cases[] = {
        {Kind::Enemy10, 2, {2, 8, 14, 20, 26, 26, 26}},
        {Kind::Enemy10, 4, {4, 10, 16, 22, 28, 28, 28}},
        {Kind::Enemy11, 0, {5, 11, 17, 23, 29, 35, 35}},
        {Kind::Enemy12, 0, {6, 12, 18, 24, 30, 30, 30}},
        {Kind::Enemy13, 0, {}},
        {Kind::Enemy14, 0, {19, 25, 31, 37, 43, 43, 43}},
        {Kind::Enemy15, 0, {20, 26, 32, 38, 44, 44, 44}},
        {Kind::Enemy16, 0, {22, 28, 34, 40, 46, 46, 46}},
        {Kind::Enemy17, 0, {21, 27, 33, 39, 45, 45, 45}},
        {Kind::Enemy18, 0, {23, 29, 35, 41, 47, 47, 47}},
        {Kind::Enemy19, 0, {}},
        {Kind::Enemy20, 0, {24, 30, 36, 42, 48, 48, 48}},
    };
    for (const auto& [kind, value, weapons] : cases) {
        for (int visit = 0; visit < std::ssize(weapons); ++visit) {
            const TypeOfEnemy& boss = Meet(kind, value);
            EXPECT_EQ(boss.grabingWeaponID, weapons[visit]) << boss.tf->name;
            // Not every boss wears a cloak; those without one are checked for their weapon alone.
            if (!boss.SCRT_Cloak) continue;
            // The cloak's colour moves on with the visits too, but stops at entry 4: the seven
            // visits use 1, 2, 3, 4, 4, 4 and 4.
            EXPECT_EQ(boss.SCRT_Cloak->color, VariousInfo::cloakInfo[std::min(visit + 1, 4)].c) << boss.tf->name;
        }
    }
}

TEST_F(EnemyRulesTest, TheVeryFirstStageSoftensThoseWhoFightUpClose) {
    // A blow of 40 takes 100 from those who fight up close, two and a half times as much, and its
    // plain 40 from the archers and the mage.
    const std::pair<Kind, float> cases[] = {{Kind::Enemy10, 100}, {Kind::Enemy11, 40},  {Kind::Enemy12, 40},
                                            {Kind::Enemy13, 100}, {Kind::Enemy16, 100}, {Kind::Enemy18, 40}};
    for (const auto& [kind, inFirstStage] : cases) {
        SetStage(1, 1);
        EXPECT_NEAR(Hit(Meet(kind), 40), inFirstStage, 0.01f);
        // The stage and then the area are changed one at a time, to show that the softening needs
        // both to be 1.
        SetStage(1, 2);
        EXPECT_NEAR(Hit(Meet(kind), 40), 40, 0.01f);
        SetStage(2, 1);
        EXPECT_NEAR(Hit(Meet(kind), 40), 40, 0.01f);
    }
}

// In an area game his hit points are his template's, times 0.12 more for each stage and his own share for each area,
// over a base of 1.2, or 1.15 for a boss.
TEST_F(EnemyRulesTest, EachAreaAddsTheTemplatesOwnShareOfHitPoints) {
    constexpr int kArea = 6;
    constexpr int kStage = 3;
    // The expected value is worked out from the tuning table itself, so a change of a fighter's
    // hit points there does not break the test.
    const Data& tuning = engine::Assets::Table("tuning/fighters.toml");
    for (const auto& [kind, name, base] : {std::tuple{Kind::Enemy10, "Enemy10", 1.2f},
                                           {Kind::Enemy101, "Enemy101", 1.15f},
                                           {Kind::Enemy103, "Enemy103", 1.15f},
                                           {Kind::Enemy104, "Enemy104", 1.15f}}) {
        const Data& own = tuning["fighters"][name];
        // A fighter without an areaShare of his own takes the one that holds for everyone.
        const float share = (own.Find("areaShare") ? own : tuning["everyone"])["areaShare"].Float();
        SetStage(kArea, kStage);
        const TypeOfEnemy& enemy = Meet(kind);
        // At stage 3 of area 6 this comes to the template's hit points times 1.36, times six
        // shares plus the base.
        EXPECT_NEAR(enemy.maxHP, own["hp"].Float() * (1 + 0.12f * kStage) * (share * kArea + base), 0.5f) << name;
    }
}

TEST_F(EnemyRulesTest, OnlyAreaBossesShowOnTheGauge) {
    const Image& gauge = *HPcontrollerForEnemy::instance->IMG_HP;
    TypeOfEnemy& boss = Meet(Kind::Enemy11);
    // The blow is a quarter of his hit points, cut to a whole number, so the gauge should settle
    // at 0.75 within the tolerance.
    Hit(boss, static_cast<int>(boss.maxHP / 4));
    Wait(1);
    EXPECT_NEAR(gauge.FillAmount(), 0.75f, 0.01f);

    // Enemy5 is no area boss, so his wound must leave the gauge where the boss's blow has put it.
    Hit(Meet(Kind::Enemy5), 15);
    Wait(1);
    EXPECT_NEAR(gauge.FillAmount(), 0.75f, 0.01f);
}

TEST_F(EnemyRulesTest, ACloakedLeaperParriesThreeBlowsAndAnswersTheFourth) {
    SetStage(3, 1);
    TypeOfEnemy& untrained = Meet(Kind::Enemy14);
    // A parry is a matter of chance, so one blow that lands would prove little; thirty in a row
    // must land before area 4.
    for (int blow = 0; blow < 30; ++blow) ASSERT_GT(Hit(untrained, 1), 0);

    SetStage(4, 1);
    // The loop below strikes until a blow does no harm, which is the first parry. It counts as one
    // of the three, so two more follow it.
    TypeOfEnemy& fighter = Meet(Kind::Enemy14);
    while (Hit(fighter, 1, {20, 10}) > 0) ASSERT_TRUE(fighter.IsAlive());
    // Of the push of {20, 10} a parry lets through 6 along the floor, three tenths, and nothing
    // upwards.
    EXPECT_NEAR(fighter.rb->Velocity().x, 6, 0.01f);
    EXPECT_EQ(fighter.rb->Velocity().y, 0);
    EXPECT_EQ(Hit(fighter, 10), 0);
    EXPECT_EQ(Hit(fighter, 10), 0);
    EXPECT_NEAR(Hit(fighter, 10), 10, 0.01f);
    // The fourth blow harms him in full and starts his answer, and during that attack none of the
    // thirty blows below may be parried.
    EXPECT_TRUE(fighter.attackingNow);
    for (int blow = 0; blow < 30; ++blow) ASSERT_GT(Hit(fighter, 1), 0) << "he cannot parry while he attacks";
}

TEST_F(EnemyRulesTest, TheHammererAndTheSpearmanTurnToEveryBlowThatTheyMightHaveParried) {
    for (const Kind kind : {Kind::Enemy16, Kind::Enemy17}) {
        for (const int area : {3, 4}) {
            SetStage(area, 1);
            TypeOfEnemy& fighter = Meet(kind);
            MakeTireless(fighter);
            for (int blow = 0; blow < 12; ++blow) {
                // Put back before every blow, since an attack under way or a turn left from the
                // blow before would hide what this one does.
                fighter.attackingNow = false;
                fighter.FaceRight(true);
                Hit(fighter, 1);
                // Compares both ways: in area 3 he must keep his facing at all twelve blows, and
                // in area 4 he must turn at each of them.
                EXPECT_EQ(fighter.Facing() < 0, area == 4) << fighter.tf->name << " in area " << area;
            }
        }
    }
}

TEST_F(EnemyRulesTest, AShieldFallsToTheBlowAfterTheOneThatSpendsIt) {
    // Pairs a spawn value with the number of blows that its shield stops: 2 for the value 0, and 5
    // for 1 and 3.
    for (const auto& [shield, blocks] : {std::pair{0, 2}, {1, 5}, {3, 5}}) {
        TypeOfEnemy& bearer = Meet(Kind::Enemy9, shield);
        for (int blow = 0; blow < blocks; ++blow) {
            // Looked at before each blocked blow, the last included: the shield is still on his
            // arm when its strength runs out, and the next blow goes through.
            EXPECT_NE(bearer.SCRT_WeaponAbility, nullptr);
            EXPECT_EQ(Hit(bearer, 100, {30, 0}), 0);
            // The shield takes all of the harm but only half of the push, so 30 becomes 15.
            EXPECT_EQ(bearer.rb->Velocity().x, 15);
        }
        EXPECT_NEAR(Hit(bearer, 5), 5, 0.01f);
    }
}

// A blocked blow holds the picture, if only half as long as one that lands, however light it is.
TEST_F(EnemyRulesTest, EvenTheLightestBlockedBlowHoldsThePicture) {
    TypeOfEnemy& bearer = Meet(Kind::Enemy9);
    // The picture may still be held or slowed from before, so the test waits for the normal pace;
    // otherwise the slow scale below might not be this blow's doing.
    ASSERT_TRUE(WaitUntil([] { return Time::Scale() == 1; }));
    EXPECT_EQ(Hit(bearer, 1), 0);
    EXPECT_EQ(Time::Scale(), 0.02f);
}

TEST_F(EnemyRulesTest, ArchersKeepTheirBowsReadyInTheAir) {
    for (const auto& [kind, name] :
         {std::pair{Kind::Enemy5, "Enemy5"}, {Kind::Enemy11, "Enemy11"}, {Kind::Enemy18, "Enemy18"}}) {
        TypeOfEnemy& archer = Meet(kind, 1, 10);
        ASSERT_TRUE(WaitUntil([&] { return archer.IsOnTheFloor() && !archer.attackingNow; })) << name;
        // As he hops back.
        archer.rb->SetVelocity({6, 24});
        std::set<std::string> seen;
        // He may still count as standing on the floor in the first frames after the push, so the
        // wait asks for a second clip as well before it takes the floor for his landing.
        WaitUntil([&] {
            seen.insert(archer.at->Clip().name);
            return seen.size() > 1 && archer.IsOnTheFloor();
        });
        EXPECT_TRUE(seen.contains("bowHop")) << name;
        EXPECT_FALSE(seen.contains("jumping") || seen.contains("jumpingLoop")) << name;
    }
}

// In the air his legs are drawn up under him, not planted on a floor that is not there; a shot that he lands in goes
// on from his feet, and looses its one arrow when it would have.
TEST_F(EnemyRulesTest, AnArcherShootsFromTheAirAsOneInTheAir) {
    // Below this height a falling archer is so near the floor that he lands with his shot still
    // under way.
    constexpr float kLow = 1;
    for (const auto& [kind, name] :
         {std::pair{Kind::Enemy5, "Enemy5"}, {Kind::Enemy11, "Enemy11"}, {Kind::Enemy18, "Enemy18"}}) {
        TypeOfEnemy& archer = Meet(kind, 1, 10);
        MakeTireless(archer);
        ASSERT_TRUE(WaitUntil([&] { return archer.IsOnTheFloor() && !archer.attackingNow; })) << name;
        // Ordered directly, so the test need not wait for him to decide on a shot. This first one,
        // from the floor, shows the clip that the shot in the air must differ from.
        archer.Attack();
        EXPECT_TRUE(Plays(archer, "bowShot")) << name;
        ASSERT_TRUE(WaitUntil([&] { return !archer.attackingNow; })) << name;

        // As he comes down from a hop, a moment before he lands.
        archer.rb->SetVelocity({0, 24});
        ASSERT_TRUE(WaitUntil([&] { return archer.rb->Velocity().y < 0 && archer.Position().y < kLow; })) << name;
        // Counted before the shot, so that an arrow loosed while he falls or as he lands shows up
        // at once in the check below.
        const int arrows = Spawned(Kind::Arrow1);
        archer.Attack();
        EXPECT_TRUE(Plays(archer, "bowShotAloft")) << name;
        ASSERT_TRUE(WaitUntil([&] { return archer.IsOnTheFloor(); })) << name;
        // Gives him one frame to change from the clip in the air to the one on the floor.
        RunFrame();
        // The state stays the same attack and only its clip changes, so the landing neither breaks
        // off the shot nor turns into one of its own.
        EXPECT_TRUE(archer.at->IsIn(Kolvarin::WeaponAttackFirst) && Plays(archer, "bowShot")) << name;
        EXPECT_EQ(Spawned(Kind::Arrow1), arrows) << name << " loosed early";
        ASSERT_TRUE(WaitUntil([&] { return !archer.attackingNow; })) << name;
        // Exactly one arrow more: the change of clip has neither swallowed the shot nor let it off
        // twice.
        EXPECT_EQ(Spawned(Kind::Arrow1), arrows + 1) << name;
    }
}

TEST_F(EnemyRulesTest, AShieldBearerOnlyPushes) {
    const TypeOfEnemy& bearer = Meet(Kind::Enemy9);
    WaitScaled(10);
    // Shows that he did come up to the hero; had he stayed away, the absence of hits would prove
    // nothing.
    EXPECT_LT(Distance(bearer.Position(), Hero().Position()), 10);
    EXPECT_EQ(Hero().hitsTaken, 0);
}

TEST_F(EnemyRulesTest, SomeMovesWaitForALaterArea) {
    struct Case {
        Kind kind;
        int lastAreaWithout;
        std::string_view move;
    };
    const Case cases[] = {{Kind::Enemy11, 1, "fanShot"},
                          {Kind::Enemy12, 2, "handLightning"},
                          {Kind::Enemy20, 2, "handLightning"},
                          {Kind::Enemy13, 3, "slam"},
                          {Kind::Enemy19, 1, "backDash"}};
    for (const Case& row : cases) {
        // Tries the two areas on either side of the border: Enemy11 must not use his fan shot in
        // area 1, but must in area 2.
        for (const int area : {row.lastAreaWithout, row.lastAreaWithout + 1}) {
            SetStage(area, 2);
            TypeOfEnemy& enemy = Meet(row.kind);
            MakeTireless(enemy);
            // In the earlier area the fight has to run out without the move, so a false result is
            // the right one there.
            EXPECT_EQ(FightUntil([&] { return Plays(enemy, row.move); }), area > row.lastAreaWithout) << row.move;
        }
    }
}

TEST_F(EnemyRulesTest, VolleysHaveTheirNumberOfShots) {
    struct Case {
        Kind kind;
        int area;
        std::string_view move;
        Kind shot;
        int count;
    };
    const Case cases[] = {
        {Kind::Enemy11, 2, "fanShot", Kind::Arrow1, 2},         {Kind::Enemy11, 3, "fanShot", Kind::Arrow1, 3},
        {Kind::Enemy18, 1, "fanShot", Kind::Arrow1, 3},         {Kind::Enemy16, 1, "stomp", Kind::HommingMagic3, 4},
        {Kind::Enemy20, 1, "ringCast", Kind::HommingMagic3, 8},
    };
    for (const Case& row : cases) {
        SetStage(row.area, 13);
        TypeOfEnemy& enemy = Meet(row.kind);
        MakeTireless(enemy);
        int before = Spawned(row.shot);
        ASSERT_TRUE(FightUntil([&] {
            // The count is carried along while he does anything else, so shots from his other
            // moves are left out of the sum.
            if (!Plays(enemy, row.move)) before = Spawned(row.shot);
            // Stops as soon as new shots are there, so the whole volley has to appear together to
            // reach its number.
            return Spawned(row.shot) > before;
        }));
        EXPECT_EQ(Spawned(row.shot) - before, row.count) << row.move;
    }
}

TEST_F(EnemyRulesTest, TheSpearmanDashesAlongHisWarningAndStaysInView) {
    SetStage(1, 10);
    for (const float side : {-1.f, 1.f}) {
        TypeOfEnemy& spearman = Meet(Kind::Enemy17);
        MakeTireless(spearman);
        ASSERT_TRUE(FightUntil([&] {
            // Taken within the first twentieth of the clip, while he winds up and before the dash
            // has moved anything.
            const bool windsUp = Plays(spearman, "spearDash") && spearman.at->NormalizedTime() < 0.05f;
            return windsUp && spearman.Facing() == side;
        }));
        // The line from the pivot of the zone to its middle is the direction he warns of. It is
        // kept here, because the dash is compared with it later.
        const Vec2 warned = spearman.COL_AttackZone->tf->Position() - spearman.TF_AttackZone->Position();
        // The round zone comes on with the dash itself, so from here his velocity is that of the
        // dash and no longer of the windup.
        ASSERT_TRUE(WaitUntil([&] { return spearman.COL_AttackZoneCircle->Enabled(); }));
        EXPECT_NEAR(DeltaAngle(warned.Angle(), spearman.rb->Velocity().Angle()), 0, 2);

        WaitUntil([&] {
            // Checked at every look until the clip ends, so he may not leave the view even for a
            // moment in the middle of the dash.
            EXPECT_TRUE(Calc::IsVisibleCharacterOnScreen(spearman.Position(), -3));
            return !Plays(spearman, "spearDash");
        });
    }
}

TEST_F(EnemyRulesTest, ASlamCannotBeStoppedAtTakeOffAndFallsOnTheHero) {
    SetStage(4, 1);
    TypeOfEnemy& brawler = Meet(Kind::Enemy13);
    MakeTireless(brawler);
    // Just after the take-off, past 0.06 of the clip, a blow of 100 does nothing at all; past 0.2
    // the same blow harms him.
    ASSERT_TRUE(FightUntil([&] { return Plays(brawler, "slam") && brawler.at->NormalizedTime() > 0.06f; }));
    EXPECT_EQ(Hit(brawler, 100), 0);

    ASSERT_TRUE(WaitUntil([&] { return brawler.at->NormalizedTime() > 0.2f; }));
    // By now he hangs straight above the hero at a height of about 50, and from there he comes
    // down on him.
    EXPECT_NEAR(brawler.Position().x, Hero().Position().x, 0.5f);
    EXPECT_NEAR(brawler.Position().y, 50, 1);
    EXPECT_GT(Hit(brawler, 100), 0);
    // The blow that has just harmed him does not call off the slam: one blast still follows.
    EXPECT_TRUE(WaitUntil([] { return Spawned(Kind::Blast) == 1; }, 2));
}

// A warning is drawn at the reach of the blow: over a punch it is a dome, along an arrow's flight a lane.
TEST_F(EnemyRulesTest, AWarningTakesTheShapeOfItsBlow) {
    for (const auto& [kind, isLane] : {std::pair{Kind::Enemy0, false}, {Kind::Enemy5, true}}) {
        TypeOfEnemy& enemy = Meet(kind);
        MakeTireless(enemy);
        const AttackWarning& warning = *enemy.AT_AttackZone;
        // The rim can be invisible or have no size yet, so the wait asks for both; the size is
        // read through its optional below and must be there.
        ASSERT_TRUE(FightUntil([&] { return warning.SR_Rim->color.a > 0 && warning.SR_Rim->size; })) << enemy.tf->name;
        EXPECT_EQ(warning.SR_Rim->sprite, isLane ? warning.lane.rim : warning.dome.rim) << enemy.tf->name;
        // The drawn rim has the size of the zone that deals the blow, so the player sees where it
        // will reach.
        EXPECT_EQ(*warning.SR_Rim->size, enemy.COL_AttackZone->size) << enemy.tf->name;
        // Takes him out of the fight, so that he does not get in the way of the next kind.
        enemy.Object().SetActive(false);
    }
}

// An archer shoots from a leap and lands still aiming; any other blow gives way to the landing. Every landing
// raises dust.
TEST_F(EnemyRulesTest, AShotFromALeapGoesOnThroughTheLanding) {
    struct Case {
        Kind kind;
        bool keepsAiming;
    };
    for (const auto [kind, keepsAiming] : {Case{Kind::Enemy5, true}, {Kind::Enemy1, false}}) {
        TypeOfEnemy& enemy = Meet(kind);
        MakeTireless(enemy);
        // The pose below is set by hand, so he must first be standing and idle, with no move of
        // his own to interfere.
        ASSERT_TRUE(WaitUntil([&] { return enemy.IsOnTheFloor() && !enemy.CheckAction(); }));

        enemy.SlowMotionControl(0);
        enemy.attackingNow = true;
        enemy.at->Play(Kolvarin::WeaponAttackFirst, 0.3f);
        // The attack is held at 0.3 of its clip, so it cannot run out by itself before he lands;
        // whatever ends it must be the landing.
        enemy.at->speed = 0;
        enemy.tf->SetPosition(enemy.Position() + Vec2{0, 4});
        enemy.rb->SetVelocity({});
        // The flag still says that he stands on the floor right after he is lifted. Without this
        // wait the next one would be over before he had fallen.
        ASSERT_TRUE(WaitUntil([&] { return !enemy.currentOnTheFloorFlag; }));
        const int dust = Spawned(Kind::Dust);
        ASSERT_TRUE(WaitUntil([&] { return enemy.currentOnTheFloorFlag; }));

        EXPECT_GT(Spawned(Kind::Dust), dust) << enemy.tf->name;
        EXPECT_EQ(enemy.at->IsIn(Kolvarin::WeaponAttackFirst), keepsAiming) << enemy.tf->name;
        // The two states exclude each other: Enemy5 stays in his attack, while Enemy1 goes over to
        // the landing.
        EXPECT_EQ(enemy.at->IsIn(Kolvarin::Landing), !keepsAiming) << enemy.tf->name;
    }
}

// Early in the game the first area boss leaps at no hero beyond a leap of his reach, whether his loop decides it or
// his counter does. The counter is decided as one of his blows begins, and he begins one only with the hero in
// reach: a leap that comes straight out of it is judged by where the hero stood then.
TEST_F(EnemyRulesTest, EarlyInTheGameTheFirstAreaBossLeapsAtNoFarHero) {
    constexpr double kEntrance = 2;
    constexpr double kFight = 120;
    constexpr float kLeapBeyondReach = 10;
    SetStage(2, 1);
    for (const int family : {1, 2, 3, 4}) {
        TypeOfEnemy& boss = Meet(Kind::Enemy10, family);
        MakeTireless(boss);
        WaitScaled(kEntrance);
        // Measured between the two positions, so it takes in the hero's own size and the boss's
        // reach before the 10 units allowed for the leap.
        const float farther = Hero().hitSize + boss.attackRange.x + kLeapBeyondReach;
        const auto gap = [] { return Distance(Hero().Position(), AllObjectsInfo::enemy[0].pos); };
        std::string clip = boss.at->Clip().name;
        float gapAsClipBegan = gap();
        int spins = 0;
        int farLeaps = 0;
        const double end = engine::Time::RealNow() + kFight;
        FightUntil([&] {
            // While the clip stays the same there is nothing new to judge, and only the end of the
            // 120 s is looked for.
            if (boss.at->Clip().name == clip) return engine::Time::RealNow() > end;
            if (Plays(boss, "spinLeap")) {
                ++spins;
                const bool countered = clip.starts_with("countering");
                if ((countered ? gapAsClipBegan : gap()) > farther) ++farLeaps;
            }
            // Renewed after the leap has been judged, since until then they must hold the clip
            // before it and the gap at which that clip began.
            clip = boss.at->Clip().name;
            gapAsClipBegan = gap();
            return engine::Time::RealNow() > end;
        });
        EXPECT_EQ(GM::instance->score, 0);
        // He has to leap at least once in the two minutes, or finding no far leaps would say
        // nothing.
        EXPECT_GT(spins, 0) << "family " << family;
        EXPECT_EQ(farLeaps, 0) << "family " << family;
    }
}

// A hero who walks up nearer than 12 units to an archer, yet stays out of his bow's reach, is not shot point blank:
// the archer hops back from him or leaps over him, now the one and now the other.
TEST_F(EnemyRulesTest, AnArcherHopsBackFromOrLeapsOverAHeroWhoWalksUpToHim) {
    constexpr float kWalksUpTo = 11;
    // Which of the two he does is left to chance, so he is tried eight times and must show both at
    // least once.
    constexpr int kTries = 8;
    constexpr double kEntrance = 2.5;
    SetStage(2, 1);
    for (const Kind kind : {Kind::Enemy5, Kind::Enemy11}) {
        int hops = 0;
        int leaps = 0;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            TypeOfEnemy& archer = Meet(kind);
            MakeTireless(archer);
            WaitScaled(kEntrance);
            ASSERT_TRUE(WaitUntil([&] { return archer.IsOnTheFloor() && !archer.CheckAction(); }));
            const float side = archer.Position().x > Hero().Position().x ? 1.f : -1.f;
            // Sends the hero to a point 11 units short of the archer, on the hero's own side: with
            // the hero at 0 and the archer at 27, the tap falls at 16.
            TapWorld({archer.Position().x - side * kWalksUpTo, -6});
            ASSERT_TRUE(WaitUntil([&] { return !archer.IsOnTheFloor(); }, 3)) << archer.tf->name << " stood his ground";

            // Multiplied by the side, so that a positive speed leads away from the hero wherever
            // the archer stands. A hop back lies between 5 and 7, and a leap over him between -19
            // and -16.
            const float away = archer.rb->Velocity().x * side;
            EXPECT_TRUE((away >= 5 && away <= 7) || (away >= -19 && away <= -16)) << away;
            (away > 0 ? hops : leaps) += 1;
        }
        EXPECT_GT(hops, 0) << "kind " << static_cast<int>(kind);
        EXPECT_GT(leaps, 0) << "kind " << static_cast<int>(kind);
    }
}

// The cloaked brawler's back leap comes down fist first: the blast and the crack lie ahead of him, the dust at
// his feet.
TEST_F(EnemyRulesTest, ABackLeapSlamsAheadOfTheBrawlersFeet) {
    SetStage(2, 1);
    TypeOfEnemy& brawler = Meet(Kind::Enemy19);
    MakeTireless(brawler);
    ASSERT_TRUE(WaitUntil([&] {
        // Light blows are dealt only while he stands free on the floor, until he plays the back
        // leap; one that came during another move might disturb it.
        if (brawler.IsOnTheFloor() && !brawler.attackingNow) Hit(brawler, 1);
        return Plays(brawler, "backLeap");
    }));
    const int blasts = Spawned(Kind::Blast);
    ASSERT_TRUE(WaitUntil([&] { return Spawned(Kind::Blast) > blasts; }, 5));

    const auto liveAt = [](Kind kind, Vec2 point) {
        // The pool also holds copies that are switched off and may still lie where they last were,
        // so only active ones count.
        return std::ranges::any_of(Pool::instance->CopiesOf(kind), [point](const Pool::Copy& copy) {
            return copy.object->ActiveSelf() && Distance(copy.object->Position(), point) < 0.01f;
        });
    };
    const float feet = brawler.Position().x;
    // Three units ahead in the direction he faces: with his feet at 10 and facing left, the fist
    // comes down at 7.
    const float fist = feet + 3 * brawler.Facing();
    EXPECT_TRUE(liveAt(Kind::Blast, {fist, 1.8f}));
    EXPECT_TRUE(liveAt(Kind::Dust, {feet, 0}));
    EXPECT_FALSE(liveAt(Kind::Dust, {fist, 0}));
}

// The mages' ground bolt falls beside the hero, on his left from either side of him: it spares a hero who stays and
// strikes one who steps under its warning.
TEST_F(EnemyRulesTest, AMagesGroundBoltFallsOnTheHerosLeftWhereItWarns) {
    constexpr float kBeside = -5;
    constexpr float kLeap = 8;
    struct Case {
        Kind kind;
        bool fromHisLeft;
        float heroSteps;
        bool hurts;
    };
    // Each mage is tried from both sides, once with a hero who stays and is spared, and once with
    // one who steps 5 to the left, under the bolt, and is hit.
    const Case cases[] = {{Kind::Enemy12, true, 0, false},
                          {Kind::Enemy12, false, kBeside, true},
                          {Kind::Enemy20, false, 0, false},
                          {Kind::Enemy20, true, kBeside, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("enemy {}, from his {}", int(c.kind), c.fromHisLeft ? "left" : "right"));
        SetStage(2, 2);
        TypeOfEnemy& mage = Meet(c.kind);
        MakeTireless(mage);
        // A bolt cast from the side of the case at a hero who stands still. He leaps about until the mage is there.
        std::vector<Lightning1*> live = AllLive<Lightning1>();
        const Lightning1* bolt = nullptr;
        float heroX = 0;
        const auto castFromTheSide = [&] {
            // The list is renewed at every look, even when the new bolt is turned down, so a bolt
            // cast at a wrong moment is never taken for a new one later.
            const std::vector<Lightning1*> before = std::exchange(live, AllLive<Lightning1>());
            const auto isNew = [&](const Lightning1* each) { return std::ranges::count(before, each) == 0; };
            const auto cast = std::ranges::find_if(live, isNew);
            heroX = Hero().Position().x;
            const bool still = Hero().IsOnTheFloor() && Hero().rb->Velocity().Length() < 0.1f;
            if (cast == live.end() || !still || (mage.Position().x < heroX) != c.fromHisLeft) return false;
            bolt = *cast;
            return true;
        };
        for (int leap = 0; leap < 40 && !WaitUntil(castFromTheSide, 3); ++leap) {
            // Keeps the tap 8 units inside the edges of the view, however far out the mage stands.
            const float inView = Cam::instance->screenSize.x / 2 - kLeap;
            // The hero leaps past the mage to bring him to the wanted side: for a cast from the
            // hero's left, with the mage at 4, he makes for 12.
            const float past = mage.Position().x + (c.fromHisLeft ? kLeap : -kLeap);
            TapWorld({std::clamp(past, Cam::X() - inView, Cam::X() + inView), 3});
        }
        ASSERT_NE(bolt, nullptr);
        // Nothing else of his is left to fall on the hero.
        mage.StopAllRoutines();
        for (Lightning1* other : live) {
            if (other != bolt) other->Object().SetActive(false);
        }
        for (const Pool::Copy& missile : Pool::instance->CopiesOf(Kind::HommingMagic3)) {
            missile.object->SetActive(false);
        }

        const Rect warning = bolt->SR_IMG_AttackZone->Bounds();
        // Compared with where the hero stood as the bolt was cast; the bolt does not follow him
        // afterwards.
        EXPECT_NEAR(warning.Centre().x, heroX + kBeside, 0.1f);
        EXPECT_NEAR(warning.min.y, 0, 0.5f) << "it lies on the floor";
        // Moved at once rather than by a tap, so he is exactly under the bolt or beside it and
        // does not come late.
        Hero().tf->SetPosition(Hero().Position() + Vec2{c.heroSteps, 0});
        const int hits = Hero().hitsTaken;
        // The bolt that is left strikes before it goes, so once none is live the count of hits is
        // final.
        ASSERT_TRUE(WaitUntil([] { return Live(Kind::Lightning1) == 0; }, 3));
        EXPECT_EQ(Hero().hitsTaken > hits, c.hurts);
    }
}

TEST_F(EnemyRulesTest, TheBoxDropsBreaksAndFreesItsSlotAtOnce) {
    // The second life shows that a box used again starts whole, with its 300 hit points and in the
    // first slot.
    for (int life = 0; life < 2; ++life) {
        Generator::SpawnObj(Kind::UnknownBox, {12, 3});
        const Enemy& box = AllObjectsInfo::enemy[0];
        // The place given to SpawnObj is not used: the box always starts above the middle, at a
        // height of 19, and falls to the floor.
        EXPECT_EQ(box.pos, (Vec2{0, 19}));
        EXPECT_EQ(box.hp, 300);
        WaitScaled(2);
        EXPECT_NEAR(box.pos.y, 1.6f, 0.1f);
        EXPECT_TRUE(FightUntil([] { return !AllObjectsInfo::enemy[0].IsAlive(); }));
        // Checked with no wait after the last blow. The enemies of the areas keep their slot for
        // about three seconds after death, but the box gives its up at once.
        EXPECT_EQ(AllObjectsInfo::SCRT_EnemyList[0], nullptr);
        EXPECT_EQ(Live(Kind::UnknownBox), 0);
    }
    // Two boxes have been broken, and neither has paid any points.
    EXPECT_EQ(GM::instance->score, 0);
}

}  // namespace
}  // namespace game
