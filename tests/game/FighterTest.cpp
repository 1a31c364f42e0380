/*
 * Checks the rules shared by fighters, from pure arithmetic on armour, pivots and angles to whole
 * scenes with the hero, dummies and dropped gear. Scenes feed touches or blows in, let time pass
 * and then read positions, hit points, animation states or pool counts. Wait still elapses while
 * the time scale is 0, whereas WaitScaled is used for spans of game time, so the two are not
 * interchangeable. Several checks sit just before and just after a time limit, which makes the
 * lengths of the waits part of the test.
 */
#include <algorithm>
#include <cmath>

#include "AttackTest.h"
#include "content/fighters/Gear.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Palette.h"
#include "game/core/TouchEvent.h"
#include "game/fighters/DropedEquip.h"
#include "game/fighters/MechOrb.h"
#include "game/fighters/WeaponAbility.h"
#include "game/fighters/rig/Figure.h"

namespace game {
namespace {

class Fighters : public AttackTest {
protected:
    // Takes the target as auto so that one helper strikes both the hero and an enemy. Fields of
    // the blow other than power and force keep their defaults.
    static void Hit(auto& target, int power) {
        AttackInfo blow;
        blow.power = power;
        blow.force = {8, 4};
        target.Damaged(blow);
    }

    // Moves the finger in four steps per stretch, one a frame, so the game sees a path and not a
    // jump. The first corner is also the first target, so the finger rests there for four frames
    // before it moves. The list must not be empty.
    void Drag(std::initializer_list<Vec2> corners) {
        constexpr int kStepsPerStretch = 4;
        Vec2 at = *corners.begin();
        Touch(Input::Event::Press, at);
        for (const Vec2 corner : corners) {
            for (int i = 1; i <= kStepsPerStretch; ++i) {
                RunFrame();
                Touch(Input::Event::Move, Lerp(at, corner, static_cast<float>(i) / kStepsPerStretch));
            }
            at = corner;
        }
        Touch(Input::Event::Release, at);
        Wait(0.06);
    }
};

// Among them a piece that broke in the last hit, which passes the next hit on as it came: its mark breaks nothing.
TEST(Armour, AbsorbsWholeHitsAndPassesOnWhatAPieceCannotTake) {
    // The mark that a piece carries after the hit that broke it. The next hit turns it into 0.
    constexpr float kBroken = Calc::kJustBroken;
    // A hit starts at firstPiece and wraps round. In the fourth case 95 breaks piece 1 (10) and
    // piece 2 (60), and the remaining 25 leaves piece 0 with 5 of 30. A piece brought exactly to
    // zero counts as broken, yet the hit is absorbed.
    const struct {
        Calc::Armour before;
        float power;
        int firstPiece;
        Calc::Armour after;
        bool absorbed;
    } cases[] = {
        {{0, 0, 0}, 40, 0, {0, 0, 0}, false},         {{50, 0, 0}, 30, 1, {20, 0, 0}, true},
        {{30, 10, 0}, 30, 0, {kBroken, 10, 0}, true}, {{30, 10, 60}, 95, 1, {5, kBroken, kBroken}, true},
        {{kBroken, 10, 60}, 5, 0, {0, 5, 60}, true},  {{kBroken, 0, 0}, 5, 2, {0, 0, 0}, false},
    };
    // Copied, because the function changes the armour in place and the table is constant.
    for (auto each : cases) {
        EXPECT_EQ(Calc::DemageWithTheCharacter(each.before, each.power, each.firstPiece), each.absorbed);
        EXPECT_EQ(each.before, each.after);
    }
}

// The pivot is where the origin lies within the bounds: from -10 to 10 it is 10 / 20 = 0.5, and
// from -20 to 0 it is 20 / 20 = 1.
TEST(DropedEquip, FindsThePivotAsAShareOfThePicture) {
    const struct {
        Rect bounds;
        Vec2 pivot;
    } cases[] = {{{{-10, -5}, {10, 5}}, {0.5f, 0.5f}}, {{{0, 0}, {20, 10}}, {0, 0}}, {{{-20, -10}, {0, 0}}, {1, 1}}};
    for (const auto& each : cases) {
        Sprite sprite;
        sprite.bounds = each.bounds;
        EXPECT_EQ(DropedEquip::GetSpritePivot(sprite), each.pivot);
    }
}

// Straight up comes out as 89 and straight left as 179, so code that compares these angles must
// allow for one degree less. Straight down is 270, not -90.
TEST(Angles, AreCutRatherThanRounded) {
    EXPECT_EQ(Calc::FindAngleBetweenTwoVectors({}, {0, 1}), 89);
    EXPECT_EQ(Calc::FindAngleBetweenTwoVectors({}, {-1, 0}), 179);
    EXPECT_EQ(Calc::FindAngleBetweenTwoVectors({}, {0, -1}), 270);
}

TEST_F(Fighters, ATapOnOpenGroundPutsTheHerosChestThereButNeverUnderTheFloor) {
    const Vec2 high = Near(-10, 12);
    TapWorld(high);
    Wait(0.05);
    // The hero's position is 2 below his chest, so a tap at height 12 puts him at 10. The tap at
    // -6 below would put him at -8, and he is held at 0.
    EXPECT_LT(Distance(Hero().Position(), high - Vec2{0, 2}), 0.3f);
    EXPECT_EQ(Hero().Facing(), -1);

    TapWorld({8, -6});
    Wait(0.05);
    EXPECT_LT(Distance(Hero().Position(), {8, 0}), 0.3f);
}

TEST_F(Fighters, ATapOnAnEnemyLandsOneBlowFromTheWeaponsReach) {
    const struct {
        int weapon;
        float reach;
        float power;
    } cases[] = {{0, 3, 20}, {1, 5, 30}, {2, 5, 36}, {3, 7, 28}, {4, 6, 40}, {5, 9, 24}};
    for (const auto& each : cases) {
        ClearField();
        // The weapon is unlocked before it is chosen, since a chosen piece that is still locked is
        // not the one worn. Init then arms him from these numbers.
        Saved::currentUnlockedWeaponNumber.Set(each.weapon);
        Saved::selectedWeaponID.Set(each.weapon);
        Hero().Init();
        Wait(1);
        const TypeOfEnemy& dummy = Dummy(15);
        for (int blow = 1; blow <= 4; ++blow) {
            // Damage adds up over the four blows, so each is measured from the total before it.
            const float before = DamageTo(dummy);
            TapWorld(dummy.Position() + Vec2{0, 2});
            Wait(0.9);
            // A blow costs between 1 and 1.5 times the power: for 20 that is 25 give or take 5. A
            // second blow in the same tap would fall outside the range.
            EXPECT_NEAR(DamageTo(dummy) - before, each.power * 1.25f, each.power * 0.25f) << "weapon " << each.weapon;
            EXPECT_NEAR(dummy.Position().x - Hero().Position().x, each.reach + 1, 0.1f);
        }
    }
}

// The swipe distance grows with the screen: 70 pixels and a share of its area.
TEST_F(Fighters, ADragLongerThanTheSwipeDistanceSwipesAndAShorterOneIsATap) {
    // On a screen of 1280 by 720, for example, this is 27.6 + 70 = 97.6 pixels.
    const float swipeDistance = Screen::Size().x * Screen::Size().y * 0.00003f + 70;
    const Vec2 from = PixelOf(Near(-4, 8));
    const Vec2 shortEnd = from + Vec2{swipeDistance - 1, 0};
    Drag({from, shortEnd});
    EXPECT_FALSE(Hero().at->IsIn(Kolvarin::SwipeAttack));
    EXPECT_GT(Hero().Position().y, 3) << "he leaps to where the finger was lifted";

    Wait(2);
    // Worked out again, because the hero has leapt and the same pixel may no longer show the same
    // place.
    const Vec2 start = PixelOf(Near(-4, 8));
    Drag({start, start + Vec2{swipeDistance + 1, 0}});
    EXPECT_TRUE(Hero().at->IsIn(Kolvarin::SwipeAttack));
}

TEST_F(Fighters, AStraightOrTurningDragSwipesButAScribbleDoesNothing) {
    // Both scribbles turn back over more than half of their first stretch: 250 of 400 pixels here,
    // and 230 of 350 in the next. The accepted drag below only bends by 30 pixels at its end.
    Drag({{300, 300}, {700, 300}, {450, 300}});
    EXPECT_FALSE(Hero().CheckAction());
    Drag({{300, 500}, {300, 150}, {300, 380}});
    EXPECT_FALSE(Hero().CheckAction());

    const TypeOfEnemy& dummy = Dummy(9);
    Drag({{300, 300}, {700, 300}, {700, 270}});
    EXPECT_TRUE(Hero().at->IsIn(Kolvarin::SwipeAttack));
    Wait(1);
    // A third of a fist's 20 to 30.
    EXPECT_NEAR(DamageTo(dummy), 8, 2);
}

TEST_F(Fighters, AHitIsScaledByStageAndAreaAndThenNoneCountsForHalfASecond) {
    // On stage 4 a blow of 10 costs 40.
    LevelController::instance->level = 4;
    Hit(Hero(), 10);
    EXPECT_EQ(Hero().maxHP - Hero().hp, 40);
    WaitScaled(0.4);
    Hit(Hero(), 10);
    EXPECT_EQ(Hero().maxHP - Hero().hp, 40);
    // The third blow comes 0.55 s after the first but only 0.15 s after the second. It counts, so
    // a blow that was ignored does not start the half second anew.
    WaitScaled(0.15);
    Hit(Hero(), 10);
    EXPECT_EQ(Hero().maxHP - Hero().hp, 80);
}

// The staff holder floats, with no floor to brake him: left alone, he once drifted away from every enemy for ever.
TEST_F(Fighters, AHitPushesTheHeroAwayButHeComesToRestWhateverHeHolds) {
    for (const int weapon : {1, 6}) {
        SCOPED_TRACE(weapon);
        Hero().TakeWeapon(weapon);
        Wait(1);
        Hit(Hero(), 1);
        WaitScaled(0.2);
        // Taken after the push has begun, so the distance below is how far he drifts on. The limit
        // on speed catches a hero who is still moving after 10 s.
        const Vec2 pushed = Hero().Position();
        WaitScaled(10);
        EXPECT_LT(Distance(Hero().Position(), pushed), 15);
        EXPECT_LT(Hero().rb->Velocity().Length(), 0.5f);
    }
}

TEST_F(Fighters, OnTheHiddenStageAHitIgnoresHowFarTheDemonstrationHadCome) {
    LevelController::instance->level = 13;
    drive::StartBoss(100);
    Hit(Hero(), 100);
    // The blow of 100 is scaled by 1.5 here, whatever number the boss was started with.
    EXPECT_EQ(Hero().maxHP - Hero().hp, 150);
}

TEST_F(Fighters, OnlyALongerSlowMotionReplacesTheRunningOne) {
    GM::SlowMotion(0.5f, 0.1f);
    EXPECT_EQ(Time::Scale(), 1);
    GM::SlowMotion(0.5f, 3);
    // The longer request takes over at once and stops time. At 3.1 s the scale is back to 0.5, and
    // the short request made then changes nothing: by 3.25 s time runs at 1.
    EXPECT_EQ(Time::Scale(), 0);
    Wait(3.1);
    GM::SlowMotion(0.2f, 2);
    EXPECT_EQ(Time::Scale(), 0.5f);
    Wait(0.15);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Fighters, PauseLetsASlowMotionRunOutAndResumesAtNormalSpeed) {
    GM::SlowMotion(0.02f, 1);
    Press("Pause");
    Wait(0.5);
    // Resume cannot be pressed while the slow motion is still running. Once it has run out, the
    // pause holds time at 0 until the button is pressed.
    EXPECT_FALSE(CanPress("Resume"));
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    Press("Resume");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Fighters, APauseThatWaitsOutTheLastHitLeavesTheEndOfTheGameRunning) {
    GM::SlowMotion(0.02f, 1);
    Press("Pause");
    // The fatal blow lands while the pause is still waiting for the slow motion to end. The pause
    // must then give way, or time would stand still and the result screen would never come.
    Hit(Hero(), 1000);
    Wait(8);
    EXPECT_FALSE(CanPress("Resume"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CanPress("ResultExit"));
}

TEST_F(Fighters, ACorpseHoldsTogetherComesToRestAndFreesItsSlotAfterThreeSeconds) {
    TypeOfEnemy& dummy = Dummy(-10);
    // The power equals the dummy's full hit points, so one blow kills.
    Hit(dummy, static_cast<int>(kDummyHp));
    WaitScaled(2.9);
    for (const Rigidbody* limb : dummy.RB_IKList) {
        EXPECT_LT(Distance(limb->tf->Position(), dummy.TF_CenterBone->Position()), 3);
        // Allows heights from 0 to 2, so a limb sunk through the floor or left hanging in the air
        // fails.
        EXPECT_NEAR(limb->tf->Position().y, 1, 1);
    }
    EXPECT_NE(AllObjectsInfo::SCRT_EnemyList[0], nullptr);
    WaitScaled(0.25);
    EXPECT_EQ(AllObjectsInfo::SCRT_EnemyList[0], nullptr);
    EXPECT_FALSE(dummy.Object().ActiveSelf());
}

// Enemies of one kind who stand together must not merge into one silhouette, nor the darker of them pass for the
// ink-black hero; a lone enemy and a boss keep the colour that they were given.
TEST_F(Fighters, EnemiesWhoComeInTurnWearDifferentTonesOfTheirKindsColourButABossHisOwn) {
    // The largest difference in one channel, so two colours count as apart even if only red, green
    // or blue differs.
    const auto apart = [](Color one, Color other) {
        return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
    };
    constexpr float kSeenApart = 8 / 255.f;
    std::vector<const TypeOfEnemy*> crowd;
    for (const float x : {6.f, 7.f, 8.f, 9.f}) crowd.push_back(&Dummy(x));
    const Color kind = crowd[0]->characterColor;
    EXPECT_EQ(crowd[0]->SR_BodyParts->color, kind);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const Color tone = crowd[i]->SR_BodyParts->color;
        // Each tone has to stay nearer to the colour of its kind than to ink.
        EXPECT_LT(apart(tone, kind), apart(tone, Palette::Ink)) << i;
        if (i == 0) continue;
        EXPECT_GT(apart(tone, crowd[i - 1]->SR_BodyParts->color), kSeenApart) << i;
    }
    // Neighbours were compared in the loop. The first and third are compared too, so two tones
    // taking turns would not be enough.
    EXPECT_GT(apart(crowd[0]->SR_BodyParts->color, crowd[2]->SR_BodyParts->color), kSeenApart);

    Generator::SpawnObj(Kind::Enemy100, Near(12, 0));
    // The crowd fills slots 0 to 3, so the boss is in slot 4.
    const TypeOfEnemy& boss = *AllObjectsInfo::SCRT_EnemyList[crowd.size()]->Fighter();
    EXPECT_EQ(boss.SR_BodyParts->color, boss.characterColor);
}

TEST_F(Fighters, ADroppedWeaponCanBeTakenFromItsSecondSecondOn) {
    Hero().TakeWeapon(4);
    Hero().EquipGetOrDrop(Equipping::Drop);
    // A Ref, because the weapon goes away when it is taken; it then tests as false, which the last
    // line relies on.
    const Ref<WeaponAbility> dropped = AllLive<WeaponAbility>().at(0);
    WaitScaled(0.9);
    EXPECT_EQ(Hero().GetKindOfWeaponNumber(), WeaponFamily::BareHands);
    WaitScaled(1.1);
    // By now 2 s have passed and he may already have picked it up, in which case there is nothing
    // left to tap.
    if (dropped) TapWorld(dropped->COL_WeaponTouchCol->tf->Position());
    Wait(0.3);
    EXPECT_EQ(Hero().GetKindOfWeaponNumber(), WeaponFamily::Hammer);
    EXPECT_FALSE(dropped);
}

TEST_F(Fighters, AFullRegistryLeavesNoUnarmedEnemyOnTheField) {
    for (int i = 0; i < AllObjectsInfo::ArrayLength; ++i) Generator::SpawnObj(Kind::Enemy0, Near(20, 0));
    // A different kind from those filling the registry, so the live count below concerns only the
    // enemy that found no slot.
    Generator::SpawnObj(Kind::Enemy1, Near(20, 0));
    EXPECT_EQ(Live(Kind::Enemy1), 0);
    expectedErrors = 1;
}

TEST_F(Fighters, AGemTotalThatFellBelowItsBackupRecoversAtTheNextGain) {
    Saved::playerGemBackup.Set(30);
    Saved::playerGem.Set(20);
    GM::AddGem(5);
    // The gain is added to the larger number: 30 + 5 = 35, not 20 + 5. The backup stays at 30 and
    // moves up to 45 with the next gain.
    EXPECT_EQ(Saved::playerGem.Get(), 35);
    EXPECT_EQ(Saved::playerGemBackup.Get(), 30);
    GM::AddGem(10);
    EXPECT_EQ(Saved::playerGemBackup.Get(), 45);
}

// One piece flies off for a helm, and one from each hand for bracers; they are gone 5 s later.
TEST_F(Fighters, LooseEquipmentIsSetAboutItsPivotOnceAndSpins) {
    Sprite cornered;
    // The origin is in the lower left corner, so the pivot is (0, 0) and the picture is shifted by
    // -0.5 each way to centre it.
    cornered.bounds = {{0, 0}, {24, 24}};
    GameObject& equip = Pool::instance->Object().Instantiate(
        {"DropedEquip", [&](GameObject& object) { content::BuildDropedEquip(object, &cornered); }});
    const DropedEquip& loose = *equip.Get<DropedEquip>();
    EXPECT_EQ(loose.TF_SPR->LocalPosition(), (Vec2{-0.5f, -0.5f}));
    EXPECT_EQ(std::abs(loose.rb->AngularVelocity()), 1000);
    // Switching the object off and on must not shift the picture a second time, to -1.
    equip.SetActive(false);
    equip.SetActive(true);
    EXPECT_EQ(loose.TF_SPR->LocalPosition(), (Vec2{-0.5f, -0.5f}));
}

// Cracks stay where they are made, so they tell where each smash struck.
TEST_F(Fighters, EachCustomEffectSmashesTheFloorWhereItSays) {
    Wait(1);
    Player& hero = Hero();
    // The crack of kind 1 is expected at a positive offset, which holds only while he faces right.
    hero.FaceRight(true);
    const float x = hero.Position().x;
    const float orb = x - 3;
    // The orb is set apart from the hero, so a crack made under the wrong one of them is noticed.
    hero.SCRT_MechOrb->tf->SetPosition({orb, 6});
    const struct {
        int kind;
        int blasts;
        std::vector<float> cracks;
    } cases[] = {
        {0, 0, {x}},
        {1, 0, {x + 8 * hero.characterScale}},
        {2, 2, {orb - 5, orb, orb + 5}},
        {3, 0, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        // Removes the cracks of the case before, which would otherwise be counted again.
        ClearField();
        const int blasts = Spawned(Kind::Blast);
        hero.ShowCustomEffect(each.kind);
        std::vector<float> cracks;
        for (const Pool::Copy& copy : Pool::instance->CopiesOf(Kind::GroundCrack)) {
            if (copy.object->ActiveSelf()) cracks.push_back(copy.object->Position().x);
        }
        // Copies are listed in the order of the pool, while the expected places run from left to
        // right.
        std::ranges::sort(cracks);
        ASSERT_EQ(cracks.size(), each.cracks.size());
        for (std::size_t i = 0; i < cracks.size(); ++i) EXPECT_NEAR(cracks[i], each.cracks[i], 0.01f);
        EXPECT_EQ(Spawned(Kind::Blast) - blasts, each.blasts);
    }
}

TEST_F(Fighters, BrokenArmourFliesOffAPiecePerPlaceItWasWorn) {
    Saved::currentUnlockedHelmNumber.Set(1);
    Saved::currentUnlockedBracersNumber.Set(1);
    Saved::selectedHelmID.Set(1);
    Saved::selectedBracersID.Set(1);
    Saved::selectedBootsID.Set(0);
    Hero().Init();
    // Set after Init and before the blow, which is far beyond both his armour and his hit points.
    Hero().immortal = true;
    Wait(1);
    Hit(Hero(), 100000);
    // One piece for the helm and two for the bracers. Boots are set to 0, so they add none.
    EXPECT_EQ(Live(Kind::BrokenEquip), 3);
    EXPECT_EQ(Hero().SR_Helm->sprite, nullptr);
    WaitScaled(4.8);
    EXPECT_EQ(Live(Kind::BrokenEquip), 3);
    WaitScaled(0.3);
    EXPECT_EQ(Live(Kind::BrokenEquip), 0);
}

}  // namespace
}  // namespace game
