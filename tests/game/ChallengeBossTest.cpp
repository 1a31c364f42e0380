/*
 * Fights the bosses in the running game and checks how they speak, move, take hits, die and pay. A
 * table of four keepers drives the parameterised tests, which repeat one fight for each keeper at
 * several counts of cloaks won; the other tests pick a stage and pin down one rule each. Saved
 * numbers that shape a boss are set before `Meet`, because he is met with what they say at that
 * moment. Tests that need him to be hurt or to act wait out his intro first, as a hit during it
 * costs him nothing. Progress is then polled with `WaitUntil`, whose limit turns a boss who hangs
 * into a failure.
 */
#include <fmt/core.h>

#include <functional>
#include <numbers>
#include <set>

#include "BossTest.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scene.h"
#include "game/attacks/Arrow1.h"
#include "game/bosses/EnergyBlast1.h"
#include "game/core/Audio.h"
#include "game/core/data/Sprites.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/rig/Cloak.h"
#include "game/fighters/rig/Figure.h"
#include "game/screens/CanvasList.h"
#include "game/screens/EquipList.h"
#include "game/screens/TextBubble.h"

namespace game {
namespace {

struct Keeper {
    int stage;
    // The count that this keeper's win raises by one. It is read again after the fight, so it must
    // give the game's present value and not the one from when the table was built.
    SavedNumber piecesWon;
    std::span<const std::string_view> lines;
    /// What he must be seen to do.
    std::vector<Kolvarin::State> states;
    // Each kind must have been spawned at least once: `Spawned` gives a count, and any count but
    // zero passes.
    std::vector<Kind> spawns;
};

// Rows must stay in stage order from 100 without a gap, because the test names are made from 100
// plus the row's index. A new row also needs the `Range(0, 4)` of the suite widened, or it is not
// fought.
const Keeper kKeepers[] = {
    {100,
     Saved::currentUnlockedCloakNumber,
     VariousInfo::cloakBossSpeechList,
     {Kolvarin::SpecialMotionZero, Kolvarin::FrontPunchL, Kolvarin::FrontKickR},
     {Kind::Cast, Kind::HommingMagic1}},
    {101,
     Saved::currentUnlockedBracersNumber,
     VariousInfo::bracersBossSpeechList,
     {Kolvarin::SpecialMotionZero, Kolvarin::FrontPunchL, Kolvarin::FrontPunchR, Kolvarin::Landing},
     {Kind::EnergyBlast1}},
    {102,
     Saved::currentUnlockedBootsNumber,
     VariousInfo::bootsBossSpeechList,
     {Kolvarin::WeaponAttackFirst, Kolvarin::Jumping},
     {Kind::Arrow1, Kind::Vanish}},
    {103,
     Saved::currentUnlockedHelmNumber,
     VariousInfo::helmBossSpeechList,
     {Kolvarin::SpecialMotionZero, Kolvarin::WeaponAttackFirst, Kolvarin::WeaponAttackSecond, Kolvarin::Guard},
     {Kind::ThrowingWeapon}},
};

/// By the keeper, and by the cloaks won.
class ChallengeTest : public BossTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The parameter is already set when gtest constructs the fixture, so members may read it here.
    // This must stay a reference into the table, since the payment test finds its own row by
    // address.
    const Keeper& keeper = kKeepers[std::get<0>(GetParam())];
    const int cloaks = std::get<1>(GetParam());

    /// As a player would be who has come this far.
    Boss& MeetEquipped() {
        ArmTheHeroFor(cloaks);
        // For boss 100 this is the cloak count itself. For the others it is a count of their own,
        // given the same value, and the payment test reckons from that.
        keeper.piecesWon.Set(cloaks);
        Boss& boss = Meet(keeper.stage, cloaks);
        // An immortal hero still loses health, which is how the first test can see him hurt
        // without the fight ending.
        Hero().immortal = true;
        return boss;
    }
};

TEST_P(ChallengeTest, HeSpeaksUsesEveryMoveAndHurtsAnIdleHero) {
    const Boss& boss = MeetEquipped();
    WaitScaled(1);
    const Label& line = *TextBubble::instance->txt;
    EXPECT_TRUE(line.IsLive());
    // Exactly one match: the line must come from this keeper's list, and the list must not hold it
    // twice.
    EXPECT_EQ(std::ranges::count(keeper.lines, line.text), 1) << line.text;

    WaitOutTheIntro(boss);
    // Nothing has been tapped yet, so the hero is hurt while standing where the meeting left him.
    EXPECT_TRUE(WaitUntil([] { return Hero().hp < Hero().maxHP; }, 30));

    std::set<Kolvarin::State> unseen(keeper.states.begin(), keeper.states.end());
    const auto allShown = [&] {
        // The check also records: each poll strikes off the state of that moment. A state is
        // noticed only if a poll falls within it, so this has to be called again and again through
        // the fight.
        unseen.erase(boss.at->StateName());
        return unseen.empty() && std::ranges::all_of(keeper.spawns, Spawned);
    };
    // Some moves are only for a hero who comes close.
    for (int visit = 0; visit < 80 && !WaitUntil(allShown, 5); ++visit) TapWorld({boss.Position().x - 6, 2});
    // If the set printed here is empty, every state was seen and it is a spawn that is missing.
    EXPECT_TRUE(allShown()) << testing::PrintToString(unseen);
}

TEST_P(ChallengeTest, HeIsBeatenByTouchesAndPaysOnce) {
    ASSERT_TRUE(FightByTapping(MeetEquipped()));
    ASSERT_TRUE(ReturnsToTheTitle());
    // Leaves time for a second payment, if there were one, to reach the saved numbers.
    Wait(5);
    for (const Keeper& each : kKeepers) {
        // The cloak count was set for the fight whoever the keeper is, so it is expected to be
        // unchanged unless he is the cloak boss. With boss 101 and 3 cloaks: bracers 3 + 1 = 4,
        // cloaks 3, boots and helm 0.
        const int before = &each == &keeper || each.stage == 100 ? cloaks : 0;
        EXPECT_EQ(each.piecesWon.Get(), before + (&each == &keeper ? 1 : 0)) << each.piecesWon.key;
    }
}

// Four keepers by four cloak counts make 16 tests, with names such as Boss102With7Cloaks.
INSTANTIATE_TEST_SUITE_P(Keepers, ChallengeTest, testing::Combine(testing::Range(0, 4), testing::Values(0, 3, 7, 13)),
                         [](const auto& info) {
                             return fmt::format("Boss{}With{}Cloaks", 100 + std::get<0>(info.param),
                                                std::get<1>(info.param));
                         });

// A boss's hit points are his template's, times 1.15 and 0.12 more for each cloak won.
float ArmedHitPoints(int stage, int cloaks) {
    const float own =
        engine::Assets::Table("tuning/fighters.toml")["fighters"][fmt::format("Enemy{}", stage)]["hp"].Float();
    // The two factors multiply: with 3 cloaks it is 1.15 * 1.36 = 1.564 times the template's hit
    // points.
    return own * 1.15f * (1 + 0.12f * static_cast<float>(cloaks));
}

TEST_F(BossTest, AHitCostsNothingInTheIntroAndThenMoreTheFewerCloaksAreWon) {
    struct Case {
        int stage, cloaks;
        float cost;
    };
    // The cost of a hit of 100 depends on the boss as well as on the cloaks: with 2 won, boss 100
    // loses 120 and boss 103 loses 130.
    for (const Case c :
         {Case{100, 0, 200}, Case{101, 1, 150}, Case{100, 2, 120}, Case{103, 2, 130}, Case{102, 3, 100}}) {
        SCOPED_TRACE(fmt::format("boss {}, {} cloaks", c.stage, c.cloaks));
        Boss& boss = Meet(c.stage, c.cloaks);
        EXPECT_NEAR(boss.maxHP, ArmedHitPoints(c.stage, c.cloaks), 0.5f);
        // This wait and the one of 0.2 below bracket the end of the intro: at 2.2 seconds he still
        // takes nothing, at 2.4 he does.
        WaitScaled(2.2);
        EXPECT_NEAR(boss.Position().x - Hero().Position().x, 12, 0.1f);
        EXPECT_EQ(Hit(boss, 100), 0);
        WaitScaled(0.2);
        EXPECT_NEAR(Hit(boss, 100), c.cost, 0.01f);
    }
}

// The wind-ups of his moves are shorter by this many seconds: longer in the first two fights.
TEST_F(BossTest, TheSpeedOfAFightGrowsWithTheCloaksWon) {
    // From two cloaks on, the samples fit 0.01 seconds a cloak: 5 give 0.05 and 14 give 0.14. The
    // negative values lengthen the wind-ups.
    for (const auto& [cloaks, bonus] : {std::pair{0, -0.2f}, {1, -0.1f}, {2, 0.02f}, {5, 0.05f}, {14, 0.14f}}) {
        Meet(101, cloaks);
        EXPECT_FLOAT_EQ(GM::instance->enemySpeedTimeByLevel, bonus) << cloaks << " cloaks";
    }
}

TEST_F(BossTest, AHeroWhoFallsWithTheBossWinsNothing) {
    Boss& boss = Meet(101);
    WaitOutTheIntro(boss);
    // The boss goes first, so the win is already earned when the hero falls and has to be withheld
    // all the same.
    Kill(boss);
    Kill(Hero());
    ASSERT_TRUE(ReturnsToTheTitle());
    EXPECT_EQ(Saved::currentUnlockedBracersNumber.Get(), 0);
}

TEST_F(BossTest, NothingKillsAWinnerWhileHeLooksAtHisPrize) {
    Boss& boss = Meet(102);
    WaitOutTheIntro(boss);
    Kill(boss);
    ASSERT_TRUE(WaitUntil([] { return CanPress("NewEquipmentClose"); }));
    // The second blast comes 0.7 seconds after the first, so a protection that lasted just for a
    // moment would be found out.
    for (int grenade = 0; grenade < 2; ++grenade) {
        EXPECT_EQ(Hit(Hero(), 500, WeaponFamily::Bomb), 0);
        WaitScaled(0.7);
    }
}

// A pause waits out the slow motion of the hit that it was asked for in. If the boss fell to that hit, the win's
// slow motion follows, and at its end the prize is showing: the pause must not come up over it.
TEST_F(BossTest, APauseAskedForAsTheBossFallsGivesWayToThePrize) {
    // Three ways to the same request: the button, the back key and a direct call to the scene. The
    // stages differ too, and with them the button that takes the prize.
    const struct {
        int stage;
        std::string_view takePrize;
        std::function<void()> askForPause;
    } cases[] = {
        {102, "NewEquipmentClose", [this] { Press("Pause"); }},
        {200, "GemPopupTake", [this] { Back(); }},
        {100, "NewEquipmentClose", [] { Scene::instance->TellPause(true); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stage);
        Boss& boss = Meet(each.stage);
        WaitOutTheIntro(boss);
        // The slow motion must run before the pause is asked for, or the pause would come up at
        // once. No time passes between the request and the kill, so the request is still waiting
        // when the boss falls.
        GM::SlowMotion(0.02f, 1);
        each.askForPause();
        Kill(boss);
        ASSERT_TRUE(WaitUntil([&] { return CanPress(each.takePrize); }, 10));
        Wait(1);
        EXPECT_FALSE(CanPress("Resume"));
        // Neither the slow motion nor a pause may leave its time scale behind under the prize.
        EXPECT_EQ(Time::Scale(), 1);
        Press(each.takePrize);
        ASSERT_TRUE(ReturnsToTheTitle());
    }
}

// The title waits behind the prizes of a win for the stage to end, and the back key takes the prizes in turn.
TEST_F(BossTest, AWonStageKeepsTheTitleBackAndTheBackKeyTakesItsPrizes) {
    const struct {
        int stage;
        std::vector<std::string_view> prizes;
    } cases[] = {
        {102, {"NewEquipmentClose"}},
        {200, {"GemPopupTake", "NewEquipmentClose"}},
    };
    for (const auto& [stage, prizes] : cases) {
        SCOPED_TRACE(stage);
        constexpr int kUnlocked = 7;
        Saved::currentUnlockedWeaponNumber.Set(kUnlocked);
        Boss& boss = Meet(stage);
        WaitOutTheIntro(boss);
        // The gem boss's five pay for the next weapon, and for no more.
        const int gems = EquipList(EquipKind::Weapon)[kUnlocked + 1].price - 5;
        for (const SavedNumber& total : {Saved::playerGem, Saved::playerGemBackup}) total.Set(gems);
        Kill(boss);
        for (const std::string_view prize : prizes) {
            ASSERT_TRUE(WaitUntil([&] { return CanPress(prize); })) << prize;
            EXPECT_FALSE(CanvasList::instance->TitleIsUp()) << prize;
            // The gems are taken once they have all come out.
            Wait(1.2);
            Back();
        }
        ASSERT_TRUE(WaitUntil([] { return drive::CurrentState() == drive::State::Title; }, 5));
        EXPECT_TRUE(GM::instance->GO_TapToStart->ActiveSelf());
        // One press too many would reach the title. The back key must have been used up by the
        // prizes and not have asked to quit.
        EXPECT_FALSE(Device().quitAsked);
    }
}

// The flier drops to the floor while the hero lies dead. Once the hero lives again, he is brought back to within 5 of
// the view at once, and keeps still for a second before he flies again.
TEST_F(BossTest, ABossWaitsForADeadHeroAndComesBackNearTheViewASecondAfterHim) {
    Boss& boss = Meet(100);
    WaitOutTheIntro(boss);
    // Health is set directly, not through `Kill`, so that giving it back below is enough to revive
    // him.
    Hero().hp = 0;
    // Gravity tells the two states apart: it is 0 while he flies and above 0 once he has let
    // himself drop.
    ASSERT_TRUE(WaitUntil([&] { return boss.rb->GravityScale() > 0 && !boss.attackingNow; }, 5));
    boss.tf->SetPosition({Cam::X() + 60, 8});
    ASSERT_TRUE(WaitUntil([&] { return boss.Position().y < 0.1f; }, 5));
    WaitScaled(2);
    EXPECT_NEAR(boss.Position().x, Cam::X() + 60, 0.01f) << "nothing moves him while the hero is dead";

    Hero().hp = Hero().maxHP;
    WaitScaled(0.05);
    // `screenSize.x` is measured from the middle of the view to its side, so this allows 5 beyond
    // the edge.
    EXPECT_LE(std::abs(boss.Position().x - Cam::X()), Cam::instance->screenSize.x + 5 + 0.01f);
    // 0.05 + 0.85 = 0.9 seconds since the hero's return, just inside the second of rest. The next
    // wait then sees the rest end.
    WaitScaled(0.85);
    EXPECT_FALSE(boss.attackingNow);
    EXPECT_GT(boss.rb->GravityScale(), 0);
    ASSERT_TRUE(WaitUntil([&] { return boss.attackingNow; }, 2));
    EXPECT_EQ(boss.rb->GravityScale(), 0) << "he flies again";
}

// The flier and the archer see to a dead hero before anything else: a stun of theirs waits for him, and the flier
// does not hang stunned in the air.
TEST_F(BossTest, AStunnedFlierOrArcherWaitsForADeadHeroAtOnce) {
    for (const int stage : {100, 102}) {
        SCOPED_TRACE(stage);
        Boss& boss = Meet(stage);
        WaitOutTheIntro(boss);
        boss.freezingTime = 1;
        Hero().hp = 0;
        WaitScaled(0.3);
        if (stage == 100) {
            EXPECT_GT(boss.rb->GravityScale(), 0);
        }
        // 0.3 + 1.7 = 2 seconds have passed, twice the length of the stun, yet its timer must not
        // have moved.
        WaitScaled(1.7);
        EXPECT_FLOAT_EQ(boss.freezingTime, 1);
        Hero().hp = Hero().maxHP;
    }
}

TEST_F(BossTest, TheCloakBossBorrowsHisColoursAndNeverDashesThrice) {
    const Boss& boss = Meet(100, 3);
    Hero().immortal = true;
    // With 3 cloaks won the helm takes the colour at index 3 and the cloak the one after it.
    EXPECT_EQ(boss.SR_Helm->color, VariousInfo::cloakInfo[3].c);
    EXPECT_EQ(boss.SCRT_Cloak->color, VariousInfo::cloakInfo[4].c);

    int dashes = 0;
    for (int move = 0; move < 25; ++move) {
        ASSERT_TRUE(WaitUntil([&] { return boss.attackingNow; }));
        // Counts the moves in a row that are not `SpecialMotionZero`, judged as each move starts.
        // After two of them the third must be that one, which sets the count back to 0.
        dashes = boss.at->IsIn(Kolvarin::SpecialMotionZero) ? 0 : dashes + 1;
        ASSERT_LE(dashes, 2);
        // Without waiting for the move to end, the next turn of the loop would count the same move
        // again.
        ASSERT_TRUE(WaitUntil([&] { return !boss.attackingNow; }));
    }
}

TEST_F(BossTest, TheBrutesSpinStaysInViewAndEndsOnTheFloor) {
    for (const auto& [cloaks, bracers] : {std::pair{0, 0}, {7, 5}, {14, 15}}) {
        SCOPED_TRACE(cloaks);
        Saved::currentUnlockedBracersNumber.Set(bracers);
        const Boss& boss = Meet(101, cloaks);
        Hero().immortal = true;
        // Without his hit box the hero is not struck, so no hit of his cuts into the spin.
        Hero().COL_HitBox->SetEnabled(false);
        const auto spins = [&] { return boss.at->IsIn(Kolvarin::SpecialMotionZero); };
        for (int spin = 0; spin < 4; ++spin) {
            // Puts the hero 16 from the middle of the view, on the side away from the boss, so
            // each spin has the view to cross.
            Hero().tf->SetPosition({Cam::X() + (boss.Position().x > Cam::X() ? -16.f : 16.f), 0});
            ASSERT_TRUE(WaitUntil(spins, 60));
            float highest = 0;
            const auto hasLanded = [&] {
                // Each poll keeps the greatest height so far, so the peak is known when the spin
                // ends.
                highest = std::max(highest, boss.Position().y);
                return !spins();
            };
            ASSERT_TRUE(WaitUntil(hasLanded, 15));
            EXPECT_NEAR(highest, Cam::instance->screenSize.y - 2 * boss.characterScale, 2);
            const Vec2 landed = boss.Position();
            WaitScaled(0.3);
            EXPECT_NEAR(Distance(boss.Position(), {landed.x, 0}), 0, 0.1f);
        }
    }
}

TEST_F(BossTest, ADeadBruteStartsNoMove) {
    Boss& boss = Meet(101, 5);
    WaitOutTheIntro(boss);
    Kill(boss);
    // Success here is the wait running out: for 7 seconds no move may begin.
    EXPECT_FALSE(WaitUntil([&] { return boss.attackingNow; }, 7));
}

TEST_F(AttackTest, ColumnsWarnBeforeTheyHurtAndSpreadPairByPair) {
    Generator::SpawnObj(Kind::EnergyBlast1, Near(0, 0), {1, 100, Layers::EnemyAttacks});
    // The three waits trace one column: harmless at 0.55 seconds, has struck by 0.75, gone by
    // 1.35.
    WaitScaled(0.55);
    EXPECT_EQ(Hero().hp, Hero().maxHP);
    WaitScaled(0.2);
    EXPECT_LT(Hero().hp, Hero().maxHP);
    WaitScaled(0.6);
    EXPECT_EQ(Live(Kind::EnergyBlast1), 0);

    Generator::SpawnObj(Kind::EnergyBlastGenerator, {}, {500, 1, 100, 3, Layers::EnemyAttacks});
    for (const float gap : {16.f, 42.f, 82.f}) {
        std::vector<float> warned;
        for (const auto* column : AllLive<EnergyBlast1>()) {
            // Columns of an earlier pair may still be live, but their warning is off. Counting
            // warnings leaves just the newest pair, and each step of 0.75 seconds brings the next
            // one, farther apart.
            if (column->GO_Warning->ActiveSelf()) warned.push_back(column->tf->Position().x);
        }
        ASSERT_EQ(warned.size(), 2u);
        EXPECT_NEAR(std::abs(warned[1] - warned[0]), gap, 0.01f);
        WaitScaled(0.75);
    }
    EXPECT_EQ(Live(Kind::EnergyBlastGenerator), 0);
}

TEST_F(BossTest, TheArcherAnswersAHitWithGrenadesAndIsGone) {
    // Boots won, the bow that he then carries, and the grenades that he leaves: 1 with no boots, 2
    // with two, and 3 both with seven and with fifteen.
    for (const auto& [boots, bow, grenades] : {std::tuple{0, 5, 1}, {2, 5, 2}, {7, 17, 3}, {15, 35, 3}}) {
        SCOPED_TRACE(boots);
        Saved::currentUnlockedBootsNumber.Set(boots);
        Boss& boss = Meet(102);
        EXPECT_EQ(boss.grabingWeaponID, bow);
        Hit(boss, 10);
        EXPECT_EQ(Live(Kind::Grenade), 0) << "not in his intro";
        WaitOutTheIntro(boss);
        // A bomb costs him nothing, but it still counts as a hit that he answers.
        EXPECT_EQ(Hit(boss, 500, WeaponFamily::Bomb), 0);
        EXPECT_EQ(Live(Kind::Grenade), grenades);
        // The distance is taken from his chest, 2 above his position.
        EXPECT_GE(Distance(boss.Position() + Vec2{0, 2}, Hero().Position()), 12);
    }
}

// A view too narrow to hold a point 12 from the hero: he takes the farthest point that he drew, and no search hangs.
TEST_F(BossTest, TheArchersTeleportEndsInTheViewWhereNoPointIsFarEnough) {
    Boss& boss = Meet(102);
    WaitOutTheIntro(boss);
    // A reference to the camera's own size, so the change acts on the game at once. It is put back
    // right after the hit, which is when he picks his point.
    Vec2& view = Cam::instance->screenSize;
    const Vec2 wholeView = view;
    view.x = 1;
    // With the chest kept between 2 and 15 high and within 1 of the middle, the farthest point
    // from height 9 is about 7.1 away, so 12 cannot be reached.
    Hero().tf->SetPosition({Cam::X(), 9});
    Hit(boss, 1);
    view = wholeView;
    const Vec2 chest = boss.Position() + Vec2{0, 2};
    EXPECT_LE(std::abs(chest.x - Cam::X()), 1);
    EXPECT_TRUE(chest.y >= 2 && chest.y <= 15) << chest.y;
}

TEST_F(BossTest, TheArchersClipShootsAtAnAngleTowardHisFaceOrAFanAndNothingElse) {
    Boss& boss = Meet(102);
    // His own routines would shoot as well and spoil the counts.
    boss.StopAllRoutines();
    struct Case {
        int angle, arrows;
    };
    for (const float right : {1.f, -1.f}) {
        SCOPED_TRACE(right);
        // The figure faces left at a positive scale, so facing right needs a negative one.
        boss.tf->SetLocalScale({-right * boss.characterScale, boss.characterScale});
        // Clears the arrows of the first direction. The 45 degree case also has to stay first, so
        // that `at(0)` below finds the one arrow in flight.
        for (Arrow1* arrow : AllLive<Arrow1>()) arrow->Object().SetActive(false);
        for (const Case c : {Case{45, 1}, {1000, 3}, {500, 0}, {-400, 0}}) {
            SCOPED_TRACE(c.angle);
            // Silenced before each shot, so that the sound heard afterwards belongs to this call,
            // even where no arrow flies.
            Audio::Source(Sfx::Bow).Stop();
            const int before = Spawned(Kind::Arrow1);
            boss.ShootArrow1(c.angle);
            EXPECT_EQ(Spawned(Kind::Arrow1) - before, c.arrows);
            EXPECT_TRUE(Audio::Source(Sfx::Bow).IsPlaying());
            if (c.angle != 45) continue;
            const Vec2 velocity = AllLive<Arrow1>().at(0)->rb->Velocity();
            // 60 * 0.7071 = 42.43 along each axis, with the sign of x following the side that he
            // faces.
            EXPECT_NEAR(velocity.x, right * 60 * std::numbers::sqrt2_v<float> / 2, 0.01f);
            EXPECT_NEAR(velocity.y, 60 * std::numbers::sqrt2_v<float> / 2, 0.01f);
        }
    }
}

TEST_F(BossTest, TheSpearAlwaysComesBack) {
    for (const auto& [cloaks, helms] : {std::pair{0, 0}, {5, 8}, {14, 20}}) {
        SCOPED_TRACE(cloaks);
        Saved::currentUnlockedHelmNumber.Set(helms);
        const Boss& boss = Meet(103, cloaks);
        Hero().immortal = true;
        for (int thrown = 0; thrown < 12; ++thrown) {
            ASSERT_TRUE(WaitUntil([] { return Live(Kind::ThrowingWeapon) == 1; }, 60));
            // His hand is empty while the spear is out, and the weapon must be back once the spear
            // is gone. A lost spear would fail the 10 second wait.
            EXPECT_EQ(boss.SCRT_WeaponAbility, nullptr);
            ASSERT_TRUE(WaitUntil([] { return Live(Kind::ThrowingWeapon) == 0; }, 10));
            EXPECT_NE(boss.SCRT_WeaponAbility, nullptr);
        }
    }
}

TEST_F(BossTest, ThreeOfThemFightAndDieInTheLastStagesWhenAllIsWon) {
    for (const Keeper& keeper : kKeepers) keeper.piecesWon.Set(keeper.piecesWon.max);
    Saved::currentUnlockedWeaponNumber.Set(kWeaponCount - 1);
    Saved::selectedWeaponID.Set(67);
    Saved::nopickup.Set(1);
    PlayAlone();
    Hero().immortal = true;
    const Sprites& sprites = *Sprites::instance;

    for (const auto& [foe, stage] : {std::pair{Foe::BracersBoss, 11}, {Foe::BootsBoss, 12}, {Foe::HelmBoss, 13}}) {
        SCOPED_TRACE(stage);
        ClearField();
        LevelController::instance->level = stage;
        LevelController::SpawnEnemy(foe, Cam::X() + 27);
        Boss& boss = AwaitBoss();
        // Each of the three shows the last sprite of his own piece, so one condition serves them
        // all.
        EXPECT_TRUE(boss.SR_Bracers->sprite == sprites.bracersSpriteList.back() ||
                    boss.SR_Boots->sprite == sprites.bootsSpriteList.back() ||
                    boss.SR_Helm->sprite == sprites.helmSpriteList.back());
        WaitScaled(0.1);
        EXPECT_NEAR(Hit(boss, 100), 200, 0.01f);

        // The hero is immortal here, so hits taken are counted to prove that the boss can strike
        // him.
        const int hitsBefore = Hero().hitsTaken;
        const int gemsBefore = Spawned(Kind::Gem);
        EXPECT_TRUE(WaitUntil([&] { return Hero().hitsTaken > hitsBefore; }, 60));
        ASSERT_TRUE(FightByTapping(boss));
        WaitScaled(3.1);
        // Exactly one gem, and the run goes on in the area, where a keeper's own stage would go
        // back to the title.
        EXPECT_EQ(Spawned(Kind::Gem), gemsBefore + 1);
        EXPECT_FALSE(boss.IsLive());
        EXPECT_EQ(drive::CurrentState(), drive::State::Area);
    }
}

}  // namespace
}  // namespace game
