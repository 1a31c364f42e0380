/*
 * Checks quests from the draw to the reward, and the goal text that tells the player what to aim
 * for next. Progress lives in the saved values of each slot: a kind, an amount and a target. The
 * tests write these directly, let the quest manager or a kill act on them, and read back the saves
 * and the banner. The rules on which death counts for which kind are checked without starting a
 * game.
 */
#include <set>

#include "GameTest.h"
#include "game/core/GM.h"
#include "game/core/Goal.h"
#include "game/core/QuestManager.h"
#include "game/enemies/TypeOfEnemy.h"
#include "game/fighters/AttackInfo.h"

namespace game {
namespace {

class QuestTest : public GameTest {
protected:
    // Runs before any test launches the game. With firstPlay at 0 no quests would be drawn.
    QuestTest() { Saved::firstPlay.Set(4); }

    static void Give(int slot, QuestKind kind, int amount, int target) {
        Saved::KindOfQuest(slot).Set(static_cast<int>(kind));
        Saved::AmountOfQuest(slot).Set(amount);
        Saved::MaxAmountOfQuest(slot).Set(target);
    }

    // Waits for an enemy with health left, since those already killed can still be listed. The
    // blow is dealt directly, so the hero's aim and weapon play no part.
    void KillAGrunt() {
        const auto living = [] {
            auto enemies = AllLive<TypeOfEnemy>();
            std::erase_if(enemies, [](const TypeOfEnemy* enemy) { return enemy->hp <= 0; });
            return enemies;
        };
        ASSERT_TRUE(WaitUntil([&] { return !living().empty(); }));
        AttackInfo blow;
        blow.power = 100;
        living().front()->Damaged(blow);
    }

    static const std::string& BannerTitle() { return Goal::instance->TXT_Title->text; }
};

TEST(QuestRulesTest, ADeathCountsTowardEveryKindThatItMeets) {
    using enum QuestKind;
    using enum WeaponFamily;
    // Each death holds the name of the one who died, the weapon family he carried, and the family
    // that killed him. Enemy10 with a hammer, killed by a sword, counts for KillHammerBosses and
    // not for KillSwordBosses.
    const std::pair<Death, std::set<QuestKind>> cases[] = {
        {{"Player", Sword, Axe}, {Die}},
        {{"Player", Sword, Bomb}, {Die, DieByBomb}},
        {{"Enemy5(Clone)", Bow, Bomb}, {KillCommon, BombCommon}},
        {{"Enemy1(Clone)", Sword, Gadget}, {KillCommon}},
        {{"Enemy10(Clone)", Hammer, Sword}, {KillBosses, KillHammerBosses}},
        {{"Enemy10(Clone)", Spear, Axe}, {KillBosses, KillSpearBosses}},
        {{"Enemy14(Clone)", Sword, Bomb}, {KillBosses, KillSwordBosses, BombBosses}},
        {{"Enemy15(Clone)", Axe, Sword}, {KillBosses, KillAxeBosses}},
        {{"Enemy18(Clone)", Bow, Sword}, {KillBosses, KillBowBosses}},
        {{"Enemy20(Clone)", Staff, Bomb}, {}},
        {{"UnknownBox(Clone)", BareHands, Bomb}, {}},
    };
    for (const auto& [death, kinds] : cases) {
        // Going through every kind also catches a death that counts toward too many.
        for (int kind = 0; kind < kQuestKindCount; ++kind) {
            EXPECT_EQ(CountsToward(QuestKind{kind}, death), kinds.contains(QuestKind{kind}))
                << death.objName << ", kind " << kind;
        }
    }
}

TEST_F(QuestTest, IsCompletedInPlayAndCollectedOnTheTitle) {
    Give(0, QuestKind::KillCommon, 0, 2);
    Launch();
    KillAGrunt();
    EXPECT_EQ(Saved::AmountOfQuest(0).Get(), 0) << "the demonstration does not count";

    PlayArea();
    KillAGrunt();
    EXPECT_EQ(BannerTitle(), "1/2");
    KillAGrunt();
    EXPECT_EQ(BannerTitle(), "Quest Cleared");

    GM::instance->Init();
    Wait(0.5);
    Press("QuestReward0");
    // Collecting pays one gem and fills the slot with a new quest at once, so its amount is 0, its
    // target is above 0 and the button cannot be pressed again.
    EXPECT_EQ(Saved::playerGem.Get(), 1);
    EXPECT_EQ(Saved::questsCleared.Get(), 1);
    EXPECT_EQ(Saved::AmountOfQuest(0).Get(), 0);
    EXPECT_GT(Saved::MaxAmountOfQuest(0).Get(), 0);
    EXPECT_FALSE(CanPress("QuestReward0"));
}

TEST_F(QuestTest, AnEmptyOrRunningSlotPaysNothing) {
    Saved::firstPlay.Set(0);
    // One kill short of its target, so even this slot must pay nothing. The other slots are left
    // empty.
    Give(0, QuestKind::KillCommon, 29, 30);
    Launch();
    for (int slot = 0; slot < kQuestSlotCount; ++slot) QuestManager::instance->PushedQuestButton(slot);
    EXPECT_EQ(Saved::playerGem.Get(), 0);
    EXPECT_EQ(Saved::MaxAmountOfQuest(1).Get(), 0) << "no quest is drawn before the first game";
}

TEST_F(QuestTest, DrawsDistinctQuestsThatSuitThePlayer) {
    struct Case {
        int bestScore, gems, kinds, commonTarget;
    };
    Launch();
    // The first two players lie on either side of a limit: one more point and one more gem raise
    // the number of possible kinds from 4 to 6, and the common target from 30 to 50.
    for (const Case player : {Case{6999, 49, 4, 30}, Case{7000, 50, 6, 50}, Case{12500, 500, 11, 150}}) {
        Saved::highestScore.Set(player.bestScore);
        Saved::playerGem.Set(player.gems);
        std::map<int, int> targetOfKind;
        for (int round = 0; round < 100; ++round) {
            // A target of 0 marks a slot as empty, so that Init draws a new quest for it.
            for (int slot = 0; slot < kQuestSlotCount; ++slot) Saved::MaxAmountOfQuest(slot).Set(0);
            QuestManager::instance->Init();
            std::map<int, int> drawn;
            for (int slot = 0; slot < kQuestSlotCount; ++slot)
                drawn[Saved::KindOfQuest(slot).Get()] = Saved::MaxAmountOfQuest(slot).Get();
            // The map is keyed by kind, so a kind drawn twice in a round would leave fewer than
            // three entries.
            ASSERT_EQ(drawn.size(), 3);
            // Keeps the target first seen for a kind, and over the rounds gathers the kinds that
            // this player can get.
            targetOfKind.merge(drawn);
        }
        EXPECT_EQ(targetOfKind.size(), player.kinds);
        EXPECT_EQ(targetOfKind[static_cast<int>(QuestKind::KillCommon)], player.commonTarget);
        for (const auto& [kind, target] : targetOfKind) EXPECT_GE(target, 1) << kind;
    }
}

TEST_F(QuestTest, TheGoalNamesTheNextScoreAndTheNearestEquipment) {
    struct Case {
        int bestScore, cloaks, newestArea, gems;
        std::string goal;
    };
    const auto score = [](const std::string& points) {
        return "Highscore " + points + " points or higher to meet a man in a cloak.";
    };
    const std::string best = "Reach a higher score to be the best.";
    // The unlocked cloaks count as well as the best score: with three cloaks, a player whose best
    // is 0 is sent to 22000, not 7000. The gems shown are what is still lacking, so 27 of 30 gives
    // 3. With 9999 gems there is nothing left to collect for, and the second line is gone.
    const Case cases[] = {
        {0, 0, 0, 0, score("7000") + "\nCollect <sprite=3>1 more to get a new weapon."},
        {12000, 0, 1, 27, score("14000") + "\nCollect <sprite=3>3 more to meet the boss to get the helm."},
        // The sixth weapon and the first bracers both cost 20.
        {15000, 0, 0, 19, score("17000") + "\nCollect <sprite=3>1 more to get a new weapon."},
        {0, 3, 0, 9999, score("22000")},
        {60000, 2, 0, 9999, best},
        {0, 14, 0, 9999, best},
    };
    PlayArea();
    for (const Case& player : cases) {
        Saved::highestScore.Set(player.bestScore);
        Saved::currentUnlockedCloakNumber.Set(player.cloaks);
        Saved::currentUnlockedAreaNumber.Set(player.newestArea);
        Saved::playerGem.Set(player.gems);
        Goal::instance->ShowGoal();
        EXPECT_EQ(Goal::instance->TXT_Goal->text, player.goal);
    }
}

}  // namespace
}  // namespace game
