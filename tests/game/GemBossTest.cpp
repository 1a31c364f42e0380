/*
 * Plays the hidden-stage fights with three of the gem bosses in the running game and checks what
 * the boss, his flying gadget and the payout do. A test first writes the number of beaten gem
 * bosses to the save, then meets the boss, and mostly waits out his intro before giving signals or
 * hits. From then on it polls the live drone or robot, whose `shootingON` flag tells when a move
 * is under way and, for the drone, `followingTheCharacter` tells whether it has left his shoulder
 * to slam. The hero is made immortal, and his hit box decides whether he can be hurt at all.
 */
#include <fmt/core.h>

#include <set>

#include "BossTest.h"
#include "game/attacks/LightningBall.h"
#include "game/bosses/BlastTrap.h"
#include "game/bosses/FlyingLightningBallRobot.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/rig/FighterStates.h"
#include "game/screens/TextBubble.h"

namespace game {
namespace {

// Each value is the count of gem bosses already beaten, as it goes into the save, not a number of
// the boss himself. Count 1 leads to the keeper of the pets, who has his own tests.
constexpr int kBeamBoss = 0;
constexpr int kRobotBoss = 2;
constexpr int kGunnerBoss = 3;

/// On the hidden stage, against the gem boss who comes after `cleared` others.
class GemBossTest : public BossTest {
protected:
    // The count goes into the save before `Meet` starts the stage, so that it is there when the
    // boss is chosen.
    Boss& MeetGemBoss(int cleared, int cloaks = 0) {
        Saved::currentClearedGemBoss.Set(cleared);
        return Meet(200, cloaks);
    }

    /// The boss, the hero out of harm's way, and the intro over.
    Boss& MeetUntouchable(int cleared, int cloaks = 0) {
        Boss& boss = MeetGemBoss(cleared, cloaks);
        Hero().immortal = true;
        // Immortality alone still lets his hp fall, as the idle-hero test relies on. Switching off
        // the hit box is what keeps attacks from landing, so a test that wants him hurt must
        // switch it on again.
        Hero().COL_HitBox->SetEnabled(false);
        WaitOutTheIntro(boss);
        return boss;
    }

    // Looked up afresh on each call, so nothing stale is kept from one fight to the next. `at(0)`
    // throws when no live copy exists, so call these only while the gadget is on the field.
    static BlastTrap& Drone() { return *AllLive<BlastTrap>().at(0); }
    static FlyingLightningBallRobot& Robot() { return *AllLive<FlyingLightningBallRobot>().at(0); }

    /// Light hits, each once the drone is free, until he slams it down.
    bool HitUntilASlam(Boss& boss, int mostHits = 40) {
        // Returns true without a single hit if the drone is already away from his shoulder. It
        // gives up when the drone stays busy too long or the hits run out. The short wait after
        // each hit lets a slam begin before the condition is read again.
        for (int hit = 0; hit < mostHits && Drone().followingTheCharacter; ++hit) {
            if (!WaitUntil([] { return !Drone().shootingON; })) return false;
            Hit(boss, 1);
            WaitScaled(0.05);
        }
        return !Drone().followingTheCharacter;
    }
};

/// By the boss, and by the cloaks won.
class GemFightTest : public GemBossTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The parameter can be read here because googletest sets it before it builds the fixture.
    const int cleared = std::get<0>(GetParam());
    const int cloaks = std::get<1>(GetParam());

    Boss& MeetEquipped() {
        ArmTheHeroFor(cloaks);
        Boss& boss = MeetGemBoss(cleared, cloaks);
        // Unlike in `MeetUntouchable`, the hit box stays on, so the hero can lose hp without
        // dying.
        Hero().immortal = true;
        return boss;
    }

    /// As a player comes to him: by the badge on the title.
    Boss& MeetByTheBadge() {
        // This way in does not pass through `Meet`, so the cloak count must be saved here, and all
        // saves must be written before `Launch`.
        ArmTheHeroFor(cloaks);
        Saved::currentClearedGemBoss.Set(cleared);
        Saved::currentUnlockedCloakNumber.Set(cloaks);
        Launch();
        Press("GemBossChallenge");
        Boss& boss = AwaitBoss();
        Hero().immortal = true;
        return boss;
    }

    // Every count but 0 gets the third list, which holds only as long as the suite runs with 0 and
    // 2 alone.
    std::span<const std::string_view> Lines() const {
        return cleared == kBeamBoss ? std::span(VariousInfo::gemBossSpeechList)
                                    : std::span(VariousInfo::gemBoss3SpeechList);
    }

    /// What his gadget must be seen to do: its answer to his signal, and its answer to a hit.
    std::vector<std::function<bool()>> GadgetMoves() const {
        // Most of these conditions hold only for a moment, so the caller has to remember each one
        // once it has been true.
        if (cleared == kBeamBoss) {
            return {[] { return Drone().shootingON && Drone().followingTheCharacter; },
                    [] { return !Drone().followingTheCharacter; }};
        }
        return {[] { return Spawned(Kind::LightningBall) > 0; },
                [] { return Robot().SR_CircleAttackZone->color.a > 0; }};
    }
};

TEST_P(GemFightTest, HeSpeaksUsesEveryMoveAndHurtsAnIdleHero) {
    Boss& boss = MeetEquipped();
    WaitScaled(1);
    const Label& line = *TextBubble::instance->txt;
    EXPECT_TRUE(line.IsLive());
    EXPECT_EQ(std::ranges::count(Lines(), line.text), 1) << line.text;

    WaitOutTheIntro(boss);
    EXPECT_TRUE(WaitUntil([] { return Hero().hp < Hero().maxHP; }, 30));

    // The moves come at different moments, so each flag stays set once its move has been seen.
    // `seen` has one place for each of the two conditions that `GadgetMoves` returns.
    bool signalled = false, struck = false, leapt = false;
    std::vector<bool> seen(2, false);
    const auto moves = GadgetMoves();
    const auto allShown = [&] {
        signalled |= boss.at->IsIn(Kolvarin::SpecialMotionZero);
        struck |= std::ranges::any_of(Kolvarin::attack_NormalList, [&](auto state) { return boss.at->IsIn(state); });
        leapt |= boss.at->IsIn(Kolvarin::Jumping);
        for (std::size_t move = 0; move < moves.size(); ++move) seen[move] = seen[move] || moves[move]();
        return signalled && struck && leapt && std::ranges::all_of(seen, std::identity{});
    };
    // His gadget answers hits. He strikes a hero who comes close, and leaps after one who keeps away.
    const float edge = Cam::instance->screenSize.x - 2;
    // Each round polls for up to 4 seconds and moves the hero only if something is still unseen.
    // Even rounds send him close to the boss, odd rounds far off.
    for (int visit = 0; visit < 80 && !WaitUntil(allShown, 4); ++visit) {
        // Adds 18 on the side away from the boss: a hero at -5 with the boss at 3 aims for -23.
        // The clamp then keeps the tap 2 inside the edge of the view, where it can still be
        // touched.
        const float away = Hero().Position().x + (Hero().Position().x < boss.Position().x ? -18.f : 18.f);
        TapWorld({visit % 2 == 0 ? boss.Position().x - 6 : std::clamp(away, Cam::X() - edge, Cam::X() + edge), 2});
        Hit(boss, 1);
    }
    // The digits name what was missed: 11010 means that he never leapt and that the second gadget
    // move was not seen.
    EXPECT_TRUE(allShown()) << signalled << struck << leapt << seen[0] << seen[1];
}

// The win is worth 5 gems, 40 to 45. The 5 seconds on the title leave time for a second payment to
// show up.
TEST_P(GemFightTest, HeIsBeatenByTouchesAndPaysOnce) {
    Saved::playerGem.Set(40);
    ASSERT_TRUE(FightByTapping(MeetByTheBadge()));
    ASSERT_TRUE(ReturnsToTheTitle());
    Wait(5);
    EXPECT_EQ(Saved::currentClearedGemBoss.Get(), cleared + 1);
    EXPECT_EQ(Saved::currentGemCountForGemBoss.Get(), 45);
    EXPECT_EQ(Saved::playerGem.Get(), 45);
    EXPECT_FALSE(CanPress("GemBossChallenge")) << "the next one waits for 30 more gems";
    // The list holds copies, so the cloak entry is recognised by its key. The win must hand out no
    // equipment: the cloaks stay as they were and the rest stay at 0.
    for (const SavedNumber& piece : {Saved::currentUnlockedCloakNumber, Saved::currentUnlockedBracersNumber,
                                     Saved::currentUnlockedBootsNumber, Saved::currentUnlockedHelmNumber}) {
        EXPECT_EQ(piece.Get(), piece.key == Saved::currentUnlockedCloakNumber.key ? cloaks : 0) << piece.key;
    }
}

INSTANTIATE_TEST_SUITE_P(GemBosses, GemFightTest,
                         testing::Combine(testing::Values(kBeamBoss, kRobotBoss), testing::Values(0, 3, 7, 13)),
                         [](const auto& info) {
                             // The name adds the beaten count to 104, so 0 gives Boss104 and 2
                             // gives Boss106.
                             return fmt::format("Boss{}With{}Cloaks", 104 + std::get<0>(info.param),
                                                std::get<1>(info.param));
                         });

TEST_F(GemBossTest, TheDroneSettlesAfterItsSlamAndReturnsToHisShoulder) {
    for (const int cloaks : {0, 7, 14}) {
        SCOPED_TRACE(cloaks);
        Boss& boss = MeetUntouchable(kBeamBoss, cloaks);
        for (int slam = 0; slam < 3; ++slam) {
            ASSERT_TRUE(HitUntilASlam(boss));
            // It rests at the top of its rebound, and spins there.
            ASSERT_TRUE(WaitUntil([] { return Drone().rb->GravityScale() == 0; }, 5));
            EXPECT_NE(Drone().rb->AngularVelocity(), 0);
            EXPECT_EQ(Drone().rb->Velocity().Length(), 0);
            EXPECT_LT(Drone().tf->Position().y, 6);
            EXPECT_TRUE(Drone().shootingON);

            ASSERT_TRUE(WaitUntil([] { return Drone().followingTheCharacter && !Drone().shootingON; }, 10));
            WaitScaled(2);
            // A positive x scale puts his back to the right. With him at (10, 0) the drone belongs
            // near (14, 7), give or take 4.
            const float back = boss.tf->LocalScale().x < 0 ? -4.f : 4.f;
            EXPECT_LT(Distance(Drone().tf->Position(), boss.Position() + Vec2{back, 7}), 4);
        }
    }
}

TEST_F(GemBossTest, TheDronesBeamsFindAnIdleHeroAndStrikeTheFloorBehindHim) {
    for (const auto& [cloaks, beams] : {std::pair{0, 1}, {7, 3}, {14, 4}}) {
        SCOPED_TRACE(cloaks);
        Boss& boss = MeetUntouchable(kBeamBoss, cloaks);
        // With his own routines stopped, the only volley is the one that the test calls for, so
        // the beams can be counted.
        boss.StopAllRoutines();
        boss.tf->SetPosition(Hero().Position() + Vec2{16, 0});
        Hero().COL_HitBox->SetEnabled(true);
        ASSERT_TRUE(WaitUntil([] { return !Drone().shootingON; }, 20));
        WaitScaled(1);

        const float hp = Hero().hp;
        const int marks = Spawned(Kind::GroundCrack);
        int fired = 0;
        boss.ShootThrowingSpear();
        // Counts the moments when the beam's collider goes from off to on, not the polls in which
        // it is on: off, on, on, off, on makes two beams. `on` must be updated after the
        // comparison.
        const auto countBeams = [&, on = false]() mutable {
            if (Drone().COL_Attack->Enabled() && !on) ++fired;
            on = Drone().COL_Attack->Enabled();
            return !Drone().shootingON;
        };
        ASSERT_TRUE(WaitUntil(countBeams, 10));
        EXPECT_EQ(fired, beams);
        EXPECT_LT(Hero().hp, hp);
        // A hero whom a beam has thrown far off leads the next ones to strike outside the view, unmarked.
        EXPECT_GT(Spawned(Kind::GroundCrack), marks);
        EXPECT_LE(Spawned(Kind::GroundCrack), marks + beams);
    }
}

TEST_F(GemBossTest, OnlyTheSixthHitMaySlamAndTheIntroCountsToo) {
    Boss& boss = MeetGemBoss(kBeamBoss);
    Hero().immortal = true;
    WaitScaled(0.1);
    for (int hit = 0; hit < 5; ++hit) EXPECT_EQ(Hit(boss, 1), 0) << "in his intro";
    WaitOutTheIntro(boss);
    EXPECT_TRUE(Drone().followingTheCharacter);
    EXPECT_TRUE(HitUntilASlam(boss));

    // A new fight starts the count of hits over, and here the drone must still be on his shoulder
    // after each of the first five.
    Boss& fresh = MeetUntouchable(kBeamBoss);
    for (int hit = 0; hit < 5; ++hit) {
        ASSERT_TRUE(WaitUntil([] { return !Drone().shootingON; }));
        Hit(fresh, 1);
        EXPECT_TRUE(Drone().followingTheCharacter);
    }
}

TEST_F(GemBossTest, HisGadgetFallsWithHim) {
    Boss& beamBoss = MeetUntouchable(kBeamBoss);
    Kill(beamBoss);
    WaitScaled(0.05);
    EXPECT_EQ(Live(Kind::BlastTrap), 0) << "at once, as it hovers";

    // The win soon clears the stage; until then the drone is free to finish.
    Boss& slammer = MeetUntouchable(kBeamBoss);
    ASSERT_TRUE(HitUntilASlam(slammer));
    Kill(slammer);
    WaitScaled(0.05);
    EXPECT_EQ(Live(Kind::BlastTrap), 1) << "not in the middle of a slam";
    EXPECT_TRUE(WaitUntil([] { return Live(Kind::BlastTrap) == 0; }, 8));

    Boss& robotBoss = MeetUntouchable(kRobotBoss);
    robotBoss.ShootThrowingSpear();
    WaitScaled(0.1);
    // Taken just before the kill, so that a ball fired during the next 3 seconds would show as a
    // rise.
    const int balls = Spawned(Kind::LightningBall);
    Kill(robotBoss);
    WaitScaled(0.05);
    EXPECT_EQ(Live(Kind::FlyingLightningBallRobot), 0) << "even on its way to fire";
    WaitScaled(3);
    EXPECT_EQ(Spawned(Kind::LightningBall), balls);
}

// A volley begun in the air goes on when he lands, instead of giving way to his landing.
TEST_F(GemBossTest, TheGunnerFiresHisWholeVolleyFromTheAirAsHeLands) {
    Boss& gunner = MeetUntouchable(kGunnerBoss);
    // Starts from a state with no attack or jump in progress, so that the state read after
    // `Attack` belongs to this volley.
    ASSERT_TRUE(WaitUntil([&] { return gunner.at->IsIn(Kolvarin::Idle) || gunner.at->IsIn(Kolvarin::Run); }));
    gunner.tf->SetPosition({gunner.Position().x, 6});
    gunner.rb->SetVelocity({0, 15});
    WaitScaled(0.1);
    gunner.Attack();
    const Kolvarin::State shot = gunner.at->StateName();
    ASSERT_TRUE(shot == Kolvarin::WeaponAttackFirst || shot == Kolvarin::WeaponAttackSecond) << shot;
    ASSERT_TRUE(WaitUntil([&] { return gunner.Position().y < 0.1f; }, 3));
    // Gives a landing state the time to take over, if it were going to.
    WaitScaled(0.05);
    EXPECT_EQ(gunner.at->StateName(), shot);
}

TEST_F(GemBossTest, TheRobotFansItsBallsAcrossTheViewFromHighOnOneSide) {
    struct Case {
        int cloaks, balls;
        float speed;
    };
    for (const Case c : {Case{0, 1, 20}, Case{9, 3, 45}, Case{14, 5, 70}}) {
        SCOPED_TRACE(c.cloaks);
        Boss& boss = MeetUntouchable(kRobotBoss, c.cloaks);
        ASSERT_TRUE(WaitUntil([] { return !Robot().shootingON; }, 20));
        const int before = Spawned(Kind::LightningBall);
        boss.ShootThrowingSpear();
        // The first ball shows that the robot has reached its firing spot, so its position is read
        // only after this.
        ASSERT_TRUE(WaitUntil([&] { return Spawned(Kind::LightningBall) > before; }, 10));

        const Vec2 view = Cam::instance->screenSize;
        const Vec2 spot = Robot().tf->Position();
        EXPECT_GE(std::abs(spot.x - Cam::X()), 0.65f * view.x - 1.5f);
        EXPECT_LE(std::abs(spot.x - Cam::X()), 0.85f * view.x + 1.5f);
        EXPECT_GE(spot.y, 9);

        // Each ball as it is first seen, before it bounces. Copies come back to the pool and are soon fired again.
        std::vector<float> angles;
        // Holds only the balls seen in the previous poll. A copy that went back to the pool drops
        // out, and counts as a new ball when it is fired again.
        std::set<const LightningBall*> flying;
        const auto collect = [&] {
            std::set<const LightningBall*> now;
            for (const LightningBall* ball : AllLive<LightningBall>()) {
                // Known balls must be entered too, or they would be counted again at the next
                // poll.
                now.insert(ball);
                if (flying.contains(ball)) continue;
                const Vec2 velocity = ball->rb->Velocity();
                // The absolute x makes shots to either side comparable: a velocity of (-20, -20)
                // gives -45 degrees, just as (20, -20) does.
                angles.push_back(std::atan2(velocity.y, std::abs(velocity.x)) * kRadToDeg);
                EXPECT_NEAR(velocity.Length(), c.speed, 0.5f);
                EXPECT_LT((ball->tf->Position().x - Cam::X()) * velocity.x, 0) << "it fires across the view";
            }
            flying = now;
            return !Robot().shootingON;
        };
        ASSERT_TRUE(WaitUntil(collect, 20));
        // Must stop the test on a mismatch, because `minmax` below may not be given an empty
        // range.
        ASSERT_EQ(angles.size(), std::size_t(c.balls));
        const auto [low, high] = std::ranges::minmax(angles);
        // Neighbouring balls are 50 / n degrees apart, so the outer two span n - 1 such steps: 0
        // degrees for one ball, about 33.3 for three and 40 for five.
        EXPECT_NEAR(high - low, 50.f * static_cast<float>(c.balls - 1) / static_cast<float>(c.balls), 1);
        EXPECT_NEAR(Robot().TF_IMG_FlyingRobot->LocalRotation(), 0, 0.1f) << "it turns back";
    }
}

TEST_F(GemBossTest, TheRobotsDischargeHurtsAHeroWhoStaysOnceAndMissesOneWhoLeaves) {
    Boss& boss = MeetUntouchable(kRobotBoss);
    // Only the robot may touch him.
    boss.StopAllRoutines();
    // Stopping his routines does not switch off the zone that hurts on contact, so that is done
    // separately.
    boss.COL_AttackZone->Object().SetActive(false);
    boss.tf->SetPosition(Hero().Position() + Vec2{30, 0});
    Hero().COL_HitBox->SetEnabled(true);
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves);
        // A discharge throws him far: he comes to rest first.
        ASSERT_TRUE(WaitUntil([] { return !Robot().shootingON && Hero().rb->Velocity().Length() < 0.1f; }, 20));
        Robot().MoveToThePlayerAndCircleElectricAttack(1);
        // He leaves only after the discharge has been ordered, so the robot has to miss a hero who
        // was there at the start.
        if (leaves) Hero().tf->SetPosition(Hero().Position() - Vec2{20, 0});
        int losses = 0;
        float hp = Hero().hp;
        // Compares with the previous poll rather than with the starting hp, so a second hit from
        // the same discharge would count as a second loss.
        const auto countLosses = [&] {
            if (Hero().hp < hp) ++losses;
            hp = Hero().hp;
            return !Robot().shootingON;
        };
        const int sizzles = Spawned(Kind::LightningStunEffect);
        ASSERT_TRUE(WaitUntil(countLosses, 10));
        EXPECT_EQ(losses, leaves ? 0 : 1);
        EXPECT_EQ(Spawned(Kind::LightningStunEffect), sizzles) << "a hit leaves him no longer open";
    }
}

}  // namespace
}  // namespace game
