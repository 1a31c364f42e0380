#include "game/core/Goal.h"

#include <fmt/core.h>

#include <climits>

#include "game/core/CloakChallenge.h"
#include "game/core/Pool.h"
#include "game/core/Saved.h"
#include "game/core/data/AllEquipInfo.h"
#include "game/screens/LanguageData.h"

namespace game {
namespace {

constexpr int kNothingLeft = INT_MAX;

struct EquipGoal {
    int price;
    std::string_view line;
};

/// The price of the first piece that the gems do not reach.
template <class Piece>
int NextPrice(const std::vector<Piece>& pieces, int gems) {
    const auto next = std::ranges::find_if(pieces, [gems](const Piece& piece) { return piece.price > gems; });
    return next == pieces.end() ? kNothingLeft : next->price;
}

}  // namespace

void Goal::ShowGoal() {
    if (!Saved::firstPlay.IsSet()) return;
    TXT_Title->text = LanguageData::TXT("Goal");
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
    const AllEquipInfo& armour = *AllEquipInfo::instance;
    const EquipGoal goals[] = {
        {NextPrice(Pool::instance->SCRT_WeaponAbilityList, gems), "more to get a new weapon."},
        {NextPrice(armour.helmList, gems), "more to meet the boss to get the helm."},
        {NextPrice(armour.bracersList, gems), "more to meet the boss to get the bracers."},
        {NextPrice(armour.bootsList, gems), "more to meet the boss to get the boots."},
    };
    const EquipGoal& nearest = *std::ranges::min_element(goals, {}, &EquipGoal::price);
    if (nearest.price == kNothingLeft) return;
    TXT_Goal->text += fmt::format("\n{}{} {}", LanguageData::TXT("Collect <sprite=3>"), nearest.price - gems,
                                  LanguageData::TXT(nearest.line));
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
