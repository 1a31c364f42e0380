#include <fmt/core.h>

#include <set>

#include "BossTest.h"
#include "game/bosses/ElectricPet.h"
#include "game/bosses/ElectricPetController.h"
#include "game/bosses/Enemy105.h"
#include "game/core/data/VariousInfo.h"
#include "game/screens/TextBubble.h"

namespace game {
namespace {

constexpr int kGemBossStage = 200;
constexpr float kStandingSpeed = 200;

/// The keeper of the pets, who comes after the first gem boss is beaten.
class PetKeeperTest : public BossTest {
protected:
    Enemy105& MeetHim(int cloaks) {
        Saved::currentClearedGemBoss.Set(1);
        ArmTheHeroFor(cloaks);
        Enemy105& boss = dynamic_cast<Enemy105&>(Meet(kGemBossStage, cloaks));
        Hero().immortal = true;
        return boss;
    }

    static ElectricPetController& Ring(const Enemy105& boss) { return *boss.SCRT_ElectricPetController; }

    /// Each of his docks shows its pet, and no other dock does.
    static bool AllPetsHome(const Enemy105& boss) {
        const ElectricPetController& ring = Ring(boss);
        for (int dock = 0; dock < ElectricPetController::kMostDocks; ++dock) {
            if (ring.TF_JustImageElectricPetList[dock]->ActiveSelf() != (dock < ring.DockAmount())) return false;
        }
        return !ring.PetsOut() && Live(Kind::ElectricPet) == 0;
    }

    /// A light blow, until he answers it by setting his pets off around himself.
    bool ProvokeAStandingAttack(Enemy105& boss) {
        for (int blow = 0; blow < 40; ++blow) {
            Hit(boss, 1);
            if (Ring(boss).RotationSpeed() == kStandingSpeed) return true;
            if (Ring(boss).PetsOut() && !WaitUntil([&] { return !Ring(boss).PetsOut(); }, 15)) return false;
            WaitScaled(0.1);
        }
        return false;
    }
};

/// By the cloaks won, and with them the docks of his ring.
class PetKeeperFightTest : public PetKeeperTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    const int cloaks = GetParam().first;
    const int docks = GetParam().second;
};

TEST_P(PetKeeperFightTest, HeSpeaksUsesEveryMoveAndHurtsAnIdleHero) {
    Enemy105& boss = MeetHim(cloaks);
    EXPECT_EQ(Ring(boss).DockAmount(), docks);
    WaitScaled(1);
    const Label& line = *TextBubble::instance->txt;
    EXPECT_TRUE(line.IsLive());
    EXPECT_EQ(std::ranges::count(VariousInfo::gemBoss2SpeechList, line.text), 1) << line.text;

    WaitOutTheIntro(boss);
    EXPECT_TRUE(WaitUntil([] { return Hero().hp < Hero().maxHP; }, 30));

    std::set<Kolvarin::State> seen;
    int mostPetsOut = 0;
    const auto allShown = [&] {
        seen.insert(boss.at->StateName());
        mostPetsOut = std::max(mostPetsOut, Live(Kind::ElectricPet));
        const bool punched = std::ranges::any_of(Kolvarin::attack_NormalList, [&](auto s) { return seen.contains(s); });
        return punched && seen.contains(Kolvarin::SpecialMotionZero) && seen.contains(Kolvarin::Run) &&
               mostPetsOut == Ring(boss).DockAmount();
    };
    // His blows are only for a hero who comes close.
    for (int visit = 0; visit < 80 && !WaitUntil(allShown, 5); ++visit) TapWorld({boss.Position().x - 6, 2});
    EXPECT_TRUE(allShown());
    EXPECT_EQ(mostPetsOut, docks);
    EXPECT_TRUE(ProvokeAStandingAttack(boss));
}

TEST_P(PetKeeperFightTest, HeIsBeatenByTouchesAndPaysOnce) {
    Saved::playerGem.Set(40);
    ASSERT_TRUE(FightByTapping(MeetHim(cloaks)));
    ASSERT_TRUE(ReturnsToTheTitle());
    Wait(5);
    EXPECT_EQ(Saved::currentClearedGemBoss.Get(), 2);
    EXPECT_EQ(Saved::currentGemCountForGemBoss.Get(), 45);
    EXPECT_EQ(Saved::playerGem.Get(), 45);
    EXPECT_EQ(Saved::currentUnlockedCloakNumber.Get(), cloaks);
    EXPECT_EQ(Saved::currentUnlockedBracersNumber.Get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cloaks, PetKeeperFightTest,
                         testing::Values(std::pair{0, 1}, std::pair{3, 2}, std::pair{7, 3}, std::pair{13, 4}),
                         [](const auto& info) { return fmt::format("With{}Cloaks", info.param.first); });

TEST_F(PetKeeperTest, ThePetsAlwaysComeHomeThrownOrStanding) {
    // From four docks down to one: the same copy of him comes back with a smaller ring.
    for (const int cloaks : {14, 0, 9}) {
        SCOPED_TRACE(cloaks);
        Enemy105& boss = MeetHim(cloaks);
        WaitOutTheIntro(boss);
        EXPECT_TRUE(AllPetsHome(boss));
        for (int outing = 0; outing < 8; ++outing) {
            if (outing % 2 == 1) {
                ASSERT_TRUE(ProvokeAStandingAttack(boss));
            } else {
                ASSERT_TRUE(WaitUntil([&] { return Ring(boss).PetsOut(); }, 60));
            }
            ASSERT_TRUE(WaitUntil([&] { return AllPetsHome(boss); }, 15));
        }
    }
}

// In an area, where no win ends the fight and clears the field.
TEST_F(PetKeeperTest, PetsOfAFallenKeeperFinishTheirHopsAndFade) {
    PlayAlone();
    Hero().immortal = true;
    LevelController::instance->level = 13;
    LevelController::SpawnEnemy(Foe::GemBoss2, Cam::X() + 20);
    auto& boss = dynamic_cast<Enemy105&>(AwaitBoss());
    ASSERT_TRUE(WaitUntil([&] { return Live(Kind::ElectricPet) == 4; }, 60));
    Kill(boss);
    WaitScaled(1);
    EXPECT_EQ(Live(Kind::ElectricPet), 4) << "they go on with their hops";
    ASSERT_TRUE(WaitUntil([] { return Live(Kind::ElectricPet) == 0; }, 15));
    for (const Transform* picture : Ring(boss).TF_JustImageElectricPetList) EXPECT_FALSE(picture->ActiveSelf());
}

// The hit that the zap lands, or the shield that it breaks, leaves the hero no longer open, and so shows no sizzle.
TEST_F(PetKeeperTest, AZapHurtsOnlyWithinItsReachAndLeavesNoSizzleOnAHeroItReaches) {
    Enemy105& boss = MeetHim(0);
    Hero().immortal = false;
    boss.StopAllRoutines();
    Transform& dock = *Ring(boss).TF_ElectricPetDockList[0];
    struct Case {
        float distance;
        Defense defense;
        bool hurt;
    };
    for (const Case c : {Case{5.8f, Defense::Normal, true}, Case{6.3f, Defense::Normal, false},
                         Case{3, Defense::LightningShield, false}}) {
        SCOPED_TRACE(c.distance);
        Hero().hp = Hero().maxHP;
        Hero().defenseType = c.defense;
        const int sizzles = Spawned(Kind::LightningStunEffect);
        const Vec2 chest = Hero().TF_CenterBone->Position();
        Generator::SpawnObj(Kind::ElectricPet, chest + Vec2{0, c.distance}, {0, 1, 0, 0, 100}, &dock);
        WaitScaled(1.2);
        EXPECT_EQ(Hero().hp < Hero().maxHP, c.hurt);
        EXPECT_EQ(Spawned(Kind::LightningStunEffect), sizzles);
        if (c.defense == Defense::LightningShield) {
            EXPECT_EQ(Hero().defenseType, Defense::BrokenShield);
        }
        ASSERT_TRUE(WaitUntil([] { return Live(Kind::ElectricPet) == 0; }, 10));
    }
}

TEST_F(PetKeeperTest, APetFindsASpotEvenWhereNoneIsClearOfTheOthers) {
    MeetHim(0);
    // One pet in the middle of the strip leaves most of it clear. So many leave none of it clear.
    const std::vector<Vec2> one{{0, 9.5f}};
    std::vector<Vec2> crowd;
    for (float x = -40; x <= 40; x += 5) {
        for (float y = 0; y <= 20; y += 5) crowd.push_back({x, y});
    }
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_GE(Distance(ElectricPetController::DrawSpot(0, one), one[0]), ElectricPetController::kApart);
        const Vec2 crowded = ElectricPetController::DrawSpot(0, crowd);
        EXPECT_LE(std::abs(crowded.x), 30);
        EXPECT_TRUE(crowded.y >= 2 && crowded.y <= 17) << crowded.y;
    }
}

}  // namespace
}  // namespace game
