/*
 * Fills one title and one text label and plays the clip that goes with them. The opening banner is
 * built from the save: a line for the score to reach, then a line for the gems still missing for
 * the next item. The two quest banners take their content from the caller.
 */
#include "game/core/Goal.h"

#include <fmt/core.h>

#include "game/core/CloakChallenge.h"
#include "game/core/Saved.h"
#include "game/screens/EquipList.h"
#include "game/screens/LanguageData.h"

namespace game {
namespace {

/// By `EquipKind`.
constexpr std::string_view kEquipGoals[] = {"more to get a new weapon.", "more to meet the boss to get the helm.",
                                            "more to meet the boss to get the bracers.",
                                            "more to meet the boss to get the boots."};

}  // namespace

void Goal::ShowGoal() {
    if (!Saved::firstPlay.IsSet()) return;
    TXT_Title->text = LanguageData::TXT("Goal");
    // Both helpers append to the text, so it has to start out empty.
    TXT_Goal->text.clear();
    AddGoalTextForCloak();
    AddGoalTextForEquip();
    at->Play("GoalShow", 0);
}

// Names the score of the next cloak's challenge or, once that is open, the first score above the best one.
void Goal::AddGoalTextForCloak() {
    constexpr int kChallengeCount = kCloakCount - 1;
    int challenge = 0;
    while (challenge < kChallengeCount && Saved::highestScore.Get() >= ScoreForCloakChallenge(challenge)) ++challenge;
    // Cloaks already won can be ahead of the best score. If the score passes two thresholds but
    // three cloaks are unlocked, challenge becomes 3 and the fourth threshold is shown.
    challenge = std::max(challenge, Saved::currentUnlockedCloakNumber.Get());

    if (challenge == kChallengeCount) {
        TXT_Goal->text += LanguageData::TXT("Reach a higher score to be the best.");
    } else {
        TXT_Goal->text += fmt::format("{} {} {}", LanguageData::TXT("Highscore"), ScoreForCloakChallenge(challenge),
                                      LanguageData::TXT("points or higher to meet a man in a cloak."));
    }
}

void Goal::AddGoalTextForEquip() {
    const int gems = Saved::playerGem.Get();
    const auto next = NextItem::Beyond(gems);
    if (!next) return;
    // The line break sets this below the cloak's line. With 30 gems and a next price of 50, it
    // asks for 20 more.
    TXT_Goal->text += fmt::format("\n{}{} {}", LanguageData::TXT("Collect <sprite=3>"), next->price - gems,
                                  LanguageData::TXT(kEquipGoals[static_cast<int>(next->kind)]));
}

void Goal::ShowQuest(std::string_view questName, int amount, int max) {
    TXT_Title->text = fmt::format("{}/{}", amount, max);
    TXT_Goal->text = LanguageData::TXT(questName);
    at->Play("GoalShowAddPointOfTheQuest", 0);
}

void Goal::ShowClearedQuest(std::string_view questName) {
    TXT_Title->text = LanguageData::TXT("Quest Cleared");
    TXT_Goal->text = LanguageData::TXT(questName);
    at->Play("GoalShowClearedQuest", 0);
}

}  // namespace game
