#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/core/data/Counts.h"
#include "game/core/data/Quest.h"

namespace game {

class AttackInfo;

/// The player's three quests, which live in the save, and their rows on the title. A finished quest turns into a
/// button that pays a gem and draws the next one.
class QuestManager : public Component, public Singleton<QuestManager> {
public:
    struct Row {
        Image* IMG_QuestBorderLine = nullptr;
        Image* IMG_KindOfQuest = nullptr;
        Label* TXT_KindOfQuest = nullptr;
        Label* TXT_AmountOfQuest = nullptr;
        /// The plate with the two labels. The reward button takes its place.
        GameObject* GO_Progress = nullptr;
        GameObject* GO_BTN_Quest = nullptr;
        Animator* AT_NewQuestEffect = nullptr;

        /// Which of the gem pictures the reward shows.
        int gemPicture = 0;
        /// A quest was drawn, and its effect has not played yet.
        bool isNew = false;
    };

    std::array<Row, kQuestSlotCount> rows;

    /// Counts a death toward every quest that it meets. `held` is the weapon of the one who died.
    static void FindTheQuest(std::string_view objName, WeaponFamily held, const AttackInfo& attackInfo);

    /// Fills the empty slots, and shows all of them.
    void Init();
    void PushedQuestButton(int slot);

    void ShowNewQuestEffect();
    void OffNewQuestEffect();

private:
    static void AddAmountOfTheQuest(int slot);
    void SetQuest(int slot);
    static int NewQuestNumber(int slot);
    static int Division(const Quest& quest);
    void ShowQuest(int slot);
    static void PlayNewQuestEffect(Row& row);
    Routine IE_GetQuestReward();

    RoutineHandle co_;
};

}  // namespace game
