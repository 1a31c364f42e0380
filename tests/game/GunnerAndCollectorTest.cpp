/*
 * Drives the last two gem bosses through whole fights, as area enemies and in single staged moves.
 * The parameterised tests run each boss with four cloak counts: MeetEquipped stores the cycle step
 * that brings him, and MovesOf and ShotsOf give what must be seen of him at that strength. Moves
 * may come in any order, so those tests poll and collect until nothing is missing or the rounds
 * run out. The other tests fire a pulse and sort the balls it leaves by direction, or put the
 * collector into his spin to measure how he rebounds.
 */
#include <fmt/core.h>

#include <set>

#include "BossTest.h"
#include "game/attacks/LightningBall.h"
#include "game/bosses/Enemy108.h"
#include "game/bosses/PlasmaPulse.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/WeaponAbility.h"
#include "game/screens/TextBubble.h"

namespace game {
namespace {

constexpr int kGunner = 107;
constexpr int kCollector = 108;

/// The stored step of the gem bosses' cycle that brings each of them.
int ClearedBefore(int boss) {
    // 107 gives 3 and 108 gives 4, the same steps that the single-boss tests further down store
    // directly.
    return boss - 104;
}

// The spans are spelled out so that both branches of the conditional have one type.
std::span<const std::string_view> LinesOf(int boss) {
    return boss == kGunner ? std::span<const std::string_view>(VariousInfo::gemBoss4SpeechList)
                           : std::span<const std::string_view>(VariousInfo::gemBoss5SpeechList);
}

/// What he must be seen to do against a hero with that many cloaks.
std::vector<Kolvarin::State> MovesOf(int boss, int cloaks) {
    if (boss == kCollector) {
        return {Kolvarin::WeaponAttackFirst, Kolvarin::WeaponAttackSecond, Kolvarin::SpecialMotionZero};
    }
    // Of the cloak counts tested, 0 asks for these two moves, 3 adds Throwing, and 7 and 13 add
    // WeaponAttackSecond as well.
    std::vector<Kolvarin::State> moves{Kolvarin::WeaponAttackFirst, Kolvarin::SpecialMotionZero};
    if (cloaks >= 3) moves.push_back(Kolvarin::Throwing);
    if (cloaks >= 5) moves.push_back(Kolvarin::WeaponAttackSecond);
    return moves;
}

std::vector<Kind> ShotsOf(int boss, int cloaks) {
    if (boss == kGunner) return {Kind::PlasmaPulse, Kind::LightningBall};
    if (cloaks >= 3) return {Kind::MechShieldPiece};
    // With no shots to wait for, the all_of over this list in the fight test is true at once.
    return {};
}

/// By the boss, and by the cloaks won.
class LastGemBossTest : public BossTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    const int boss = std::get<0>(GetParam());
    const int cloaks = std::get<1>(GetParam());

    /// As a player would be who has come this far.
    Boss& MeetEquipped() {
        ArmTheHeroFor(cloaks);
        // The step must be stored before Meet, which brings the boss that it selects. The name
        // check then proves that the right one came.
        Saved::currentClearedGemBoss.Set(ClearedBefore(boss));
        Boss& met = Meet(200, cloaks);
        EXPECT_EQ(met.tf->name, fmt::format("Enemy{}(Clone)", boss));
        return met;
    }
};

TEST_P(LastGemBossTest, HeSpeaksUsesEveryMoveAndHurtsAnIdleHero) {
    const Boss& met = MeetEquipped();
    Hero().immortal = true;
    WaitScaled(1);
    const Label& line = *TextBubble::instance->txt;
    EXPECT_TRUE(line.IsLive());
    // Exactly 1 means that the line comes from this boss's own list and that the list holds it
    // only once.
    EXPECT_EQ(std::ranges::count(LinesOf(boss), line.text), 1) << line.text;

    WaitOutTheIntro(met);
    EXPECT_TRUE(WaitUntil([] { return Hero().hp < Hero().maxHP; }, 30));

    const std::vector<Kolvarin::State> moves = MovesOf(boss, cloaks);
    const std::vector<Kind> shots = ShotsOf(boss, cloaks);
    std::set<Kolvarin::State> unseen(moves.begin(), moves.end());
    // The collector also drops straight onto a hero below him.
    bool droppedOnHim = boss != kCollector;
    // Each poll strikes the boss's current state off the set, so the moves may come in any order.
    // What was seen is kept from one WaitUntil to the next.
    const auto allShown = [&] {
        unseen.erase(met.at->StateName());
        const Vec2 velocity = met.rb->Velocity();
        // The velocity tells a drop from a sideways spin in the same state: (0, -70) counts, (-80,
        // 0) does not.
        droppedOnHim |= met.at->IsIn(Kolvarin::SpecialMotionZero) && velocity.y < -50 && std::abs(velocity.x) < 1;
        return unseen.empty() && droppedOnHim && std::ranges::all_of(shots, Spawned);
    };
    // The gunner leaps back only from a hero who keeps hitting him.
    for (int visit = 0; visit < 80 && !WaitUntil(allShown, 4); ++visit) {
        // A round waits up to 4 seconds and, if something is still unseen, ends in one tap on the
        // boss, so the fight gets at most 80 taps.
        TapWorld(met.Position() + Vec2{0, 2});
    }
    // The loop ends alike on success and on running out of rounds, so the condition is asked once
    // more; on failure the unseen moves are printed.
    EXPECT_TRUE(allShown()) << testing::PrintToString(unseen) << droppedOnHim;
    if (cloaks < 3) {
        EXPECT_EQ(Spawned(Kind::MechShieldPiece), 0);
    }
}

TEST_P(LastGemBossTest, HeIsBeatenByTouchesAndPaysOnce) {
    constexpr int kGems = 40;
    Saved::playerGem.Set(kGems);
    const Boss& met = MeetEquipped();
    // A hero who only taps loses to the gunner now and then; the prize is what is tested here.
    Hero().immortal = true;
    ASSERT_TRUE(FightByTapping(met));
    ASSERT_TRUE(ReturnsToTheTitle());
    // Gives a second payment time to show before the counts are read.
    Wait(5);
    // Beating the collector takes the cycle back to 0. Beating the gunner moves it from 3 to 4,
    // the step that brings the collector.
    EXPECT_EQ(Saved::currentClearedGemBoss.Get(), boss == kCollector ? 0 : ClearedBefore(boss) + 1);
    // 40 gems and a prize of 5 make 45; a prize paid twice would give 50.
    EXPECT_EQ(Saved::currentGemCountForGemBoss.Get(), kGems + 5);
    EXPECT_EQ(Saved::currentUnlockedCloakNumber.Get(), cloaks);
    for (const SavedNumber piece :
         {Saved::currentUnlockedBracersNumber, Saved::currentUnlockedBootsNumber, Saved::currentUnlockedHelmNumber}) {
        EXPECT_EQ(piece.Get(), 0) << piece.key;
    }
}

// However he is hit or fled from, every move of his ends, and he comes back into view.
TEST_P(LastGemBossTest, HeNeverStaysStuck) {
    Boss& met = MeetEquipped();
    Hero().immortal = true;
    WaitOutTheIntro(met);
    Enemy& record = *std::ranges::find_if(AllObjectsInfo::enemy, [](const Enemy& each) { return each.hp > 0; });
    // Each of these three clocks is set forward by its own sign: a change of state, a moment
    // without an attack, and being on screen. The limits below therefore bound the longest
    // unbroken stretch of each, not a total.
    double sameStateSince = Time::Now();
    double busySince = Time::Now();
    double seenAt = Time::Now();
    std::string_view lastState = met.at->StateName();
    for (int tick = 0; tick < 600; ++tick) {
        // The ticks go round in eighties: 20 taps on the boss, 20 to the hero's left, 20 on the
        // boss and 20 to the hero's right. At 0.2 seconds a tick, the 600 ticks wait for two
        // minutes in all.
        if (tick % 40 < 20) {
            TapWorld(met.Position() + Vec2{0, 2});
        } else {
            TapWorld({Hero().Position().x + (tick % 80 < 40 ? -12.f : 12.f), 1});
        }
        Wait(0.2);
        // Health is held both in the record and in the boss, so both are refilled at each tick, or
        // the taps would end the fight early.
        record.hp = met.hp = met.maxHP;
        if (met.at->StateName() != lastState) {
            lastState = met.at->StateName();
            sameStateSince = Time::Now();
        }
        if (!met.attackingNow) busySince = Time::Now();
        if (Calc::IsVisibleCharacterOnScreen(met.Position(), 0)) seenAt = Time::Now();
        // Standing and running may last as long as they like; another state has to give way within
        // 6 seconds.
        const bool standing = lastState == Kolvarin::Idle || lastState == Kolvarin::Run;
        ASSERT_TRUE(standing || Time::Now() - sameStateSince < 6) << lastState;
        ASSERT_LT(Time::Now() - busySince, 6);
        ASSERT_LT(Time::Now() - seenAt, 8);
        ASSERT_GT(met.Position().y, -1);
        ASSERT_LT(met.Position().y, 2 * Cam::instance->screenSize.y);
    }
}

INSTANTIATE_TEST_SUITE_P(GemBosses, LastGemBossTest,
                         testing::Combine(testing::Values(kGunner, kCollector), testing::Values(0, 3, 7, 13)),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores here, as in
                             // "Boss107With3Cloaks".
                             return fmt::format("Boss{}With{}Cloaks", std::get<0>(info.param), std::get<1>(info.param));
                         });

// In an area they die as any area boss does, and leave nothing that the hero can take.
TEST_F(AttackTest, TheLastGemBossesFallInAnAreaWithoutTheirReward) {
    for (const Kind kind : {Kind::Enemy107, Kind::Enemy108}) {
        // The free slot has to be looked up before the spawn, because that is where the new enemy
        // is then expected.
        const int slot = *AllObjectsInfo::FindEmptyEnemyArrayNumber();
        Generator::SpawnObj(kind, Near(8, 0));
        TypeOfEnemy& boss = *AllObjectsInfo::SCRT_EnemyList[slot]->Fighter();
        WaitScaled(1);
        // The score is compared as a difference, so the first boss's 2000 points do not count for
        // the second.
        const int score = GM::instance->score;
        boss.hp = 1;
        AttackInfo blow;
        blow.power = 10;
        boss.Damaged(blow);
        WaitScaled(0.2);
        EXPECT_EQ(GM::instance->score - score, 2000) << boss.tf->name;
        const auto weapons = AllLive<WeaponAbility>();
        // Without a weapon in the list, the none_of below would pass without having checked one.
        ASSERT_FALSE(weapons.empty());
        EXPECT_TRUE(std::ranges::none_of(weapons, &WeaponAbility::CanBeTaken));
        EXPECT_FALSE(Saved::currentGemCountForGemBoss.IsSet());
        ClearField();
    }
}

TEST_F(AttackTest, APulseSlowsDownAndBurstsIntoBallsThatShowTheirWay) {
    struct Case {
        int hiddenLevel;
        Vec2 velocity;
        std::size_t balls;
    };
    // Fired down, it sinks to the floor at once and bursts every way.
    for (const Case c : {Case{0, {25, 0}, 4}, Case{6, {-40, 0}, 4}, Case{7, {25, 0}, 8}, Case{0, {0, -25}, 8}}) {
        SCOPED_TRACE(fmt::format("level {}, velocity {}", c.hiddenLevel, c.velocity.x));
        HiddenLevelController::instance->hiddenLevel = c.hiddenLevel;
        // A pulse that flies left starts farther out, so that it has room to slow down and burst.
        const Vec2 from = Near(c.velocity.x < 0 ? 30.f : 5.f, 8);
        Generator::SpawnObj(Kind::PlasmaPulse, from, {Layers::EnemyAttacks, 100, c.velocity.x, c.velocity.y, 100, 3});
        const auto* pulse = AllLive<PlasmaPulse>().at(0);
        // Only a level pulse that will burst into eight shows both the axes and the diagonals. The
        // one fired down also ends in eight balls but must not show both.
        EXPECT_EQ(pulse->GO_Axes->ActiveSelf() && pulse->GO_Diagonals->ActiveSelf(), c.balls == 8 && c.velocity.y == 0);
        ASSERT_TRUE(WaitUntil([] { return Live(Kind::PlasmaPulse) == 0; }, 5));

        const auto balls = AllLive<LightningBall>();
        ASSERT_EQ(balls.size(), c.balls);
        // Each nonzero component of a ball's velocity is 0.7 of the launch speed. From a launch at
        // 25, a ball along an axis flies at 17.5 and a diagonal one at 17.5 times the root of 2,
        // about 24.7.
        const float speed = 0.7f * c.velocity.Length();
        std::set<std::pair<int, int>> ways;
        for (const LightningBall* ball : balls) {
            const Vec2 way = ball->rb->Velocity() / speed;
            // Rounding turns each velocity into a way such as (1, 0) or (-1, 1). The set drops
            // duplicates, so its size shows whether two balls went the same way.
            ways.emplace(std::lround(way.x), std::lround(way.y));
            const Vec2 exactWay{std::round(way.x), std::round(way.y)};
            EXPECT_NEAR(ball->rb->Velocity().Length(), speed * exactWay.Length(), 0.01f);
        }
        const bool diagonals = std::ranges::all_of(ways, [](auto way) { return way.first != 0 && way.second != 0; });
        const bool axes = std::ranges::all_of(ways, [](auto way) { return way.first == 0 || way.second == 0; });
        EXPECT_EQ(ways.size(), c.balls);
        // Four balls must go either all diagonally or all along the axes; a mixture fails.
        EXPECT_TRUE(c.balls == 8 || diagonals || axes);
        if (c.velocity.y < 0) {
            EXPECT_NEAR(balls[0]->tf->Position().y, 1.5f, 1);
        }
        ClearField();
    }
}

TEST_F(AttackTest, APulseThatMeetsTheHeroHurtsHimAndDoesNotBurst) {
    // An early hit can bring the lesson about avoiding instead of damage, which would spoil the
    // check of the hero's health.
    SkipTheAvoidLesson();
    Generator::SpawnObj(Kind::PlasmaPulse, Near(10, 2.5f), {Layers::EnemyAttacks, 100, -30, 0, 100, 3});
    ASSERT_TRUE(WaitUntil([] { return Live(Kind::PlasmaPulse) == 0; }, 3));
    EXPECT_LT(Hero().hp, Hero().maxHP);
    EXPECT_EQ(Spawned(Kind::LightningBall), 0);
}

/// The fifth gem boss, flying his spin from a place and at a speed of the test's choosing.
class CollectorTest : public BossTest {
protected:
    Enemy108& MeetCollector(int cloaks) {
        Saved::currentClearedGemBoss.Set(4);
        auto& boss = static_cast<Enemy108&>(Meet(200, cloaks));
        Hero().immortal = true;
        // Keeps the hero's hit box out of the staged spin, which is meant to meet the floor and
        // the walls.
        Hero().COL_HitBox->SetEnabled(false);
        WaitOutTheIntro(boss);
        return boss;
    }

    // Puts the boss straight into his spin without waiting for him to choose it. The given
    // velocity is set last, so that it replaces whatever VelocityForMechShieldSpinAttack has set.
    static void Spin(Enemy108& boss, Vec2 from, Vec2 velocity) {
        boss.tf->SetPosition(from);
        boss.attackingNow = true;
        boss.at->Play(Kolvarin::SpecialMotionZero, 0.1f);
        boss.VelocityForMechShieldSpinAttack();
        boss.rb->SetVelocity(velocity);
    }
};

TEST_F(CollectorTest, HeReboundsOffTheFloorAndFromTheThirdCloakHisShieldBursts) {
    for (const auto& [cloaks, pieces] : {std::pair{2, 0}, {3, 5}}) {
        SCOPED_TRACE(cloaks);
        Enemy108& boss = MeetCollector(cloaks);
        // Pieces are counted from here on, so earlier ones do not matter.
        const int before = Spawned(Kind::MechShieldPiece);
        Spin(boss, {Cam::X(), 12}, {0, -70});
        ASSERT_TRUE(WaitUntil([&] { return !boss.IsSpinning(); }, 3));
        float fastestRise = 0;
        float highest = 0;
        // Keeps the peaks of speed and height while he rises, and ends the wait once he starts to
        // fall.
        const auto rises = [&] {
            fastestRise = std::max(fastestRise, boss.rb->Velocity().y);
            highest = std::max(highest, boss.Position().y);
            return boss.rb->Velocity().y < 0;
        };
        ASSERT_TRUE(WaitUntil(rises, 3));
        // 0.4 of a fall of 70 or more is held at 25.
        EXPECT_NEAR(fastestRise, 25, 0.5f);
        EXPECT_GT(highest, 5);
        EXPECT_EQ(Spawned(Kind::MechShieldPiece) - before, pieces);
    }
}

TEST_F(CollectorTest, HisSpinGlancesOffTheWallsAsOftenAsHisLevelAllows) {
    for (const int cloaks : {0, 4}) {
        SCOPED_TRACE(cloaks);
        Enemy108& boss = MeetCollector(cloaks);
        Spin(boss, {Cam::X() - Cam::instance->screenSize.x + 4, 10}, {-80, 0});
        ASSERT_TRUE(WaitUntil([&] { return boss.rb->Velocity().x > 0; }, 2));
        // Until then he bounces back as fast as he came; after that he is flung away and uncurls.
        EXPECT_NEAR(boss.rb->Velocity().x, cloaks == 0 ? 30 : 80, 0.5f);
        EXPECT_EQ(boss.IsSpinning(), cloaks != 0);
        EXPECT_GT(boss.Facing(), 0);
    }
}

TEST_F(BossTest, TheGunnerLeapsBackFromCloseHitsOnlyFromTheThirdCloak) {
    for (const int cloaks : {2, 3}) {
        SCOPED_TRACE(cloaks);
        Saved::currentClearedGemBoss.Set(3);
        Boss& boss = Meet(200, cloaks);
        Hero().immortal = true;
        WaitOutTheIntro(boss);
        bool leapt = false;
        for (int hit = 0; hit < 12 && !leapt; ++hit) {
            ASSERT_TRUE(WaitUntil([&] { return boss.IsOnTheFloor(); }, 5));
            Hero().tf->SetPosition({boss.Position().x - 6, 0});
            // Refilled before each hit, so that the boss lasts through up to 12 of them.
            boss.hp = boss.maxHP;
            Hit(boss, 1);
            // Read before the wait, since the leap has to start with the hit itself.
            leapt = boss.at->IsIn(Kolvarin::Throwing);
            WaitScaled(0.4);
        }
        EXPECT_EQ(leapt, cloaks >= 3);
    }
}

}  // namespace
}  // namespace game
