/*
 * Reads and writes the numbers and texts of the save through `Store`, and knows the keys of all of
 * them. Numbers are held to their range when written and again when read, while texts pass through
 * as they are. Keys that differ by an index are built once at start-up by `Family`; the others are
 * constants of the header, repeated in the tables here. `FindNumber` and `Keys` walk those tables,
 * so a new constant must also be added to its table, or neither will know of it.
 */
#include "game/core/Saved.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/system/Store.h"

namespace game {

using engine::Store;

int SavedNumber::Get() const {
    // The ceiling is itself brought between `min` and `max` first, because `std::clamp` is
    // undefined when its upper bound is below its lower one. With 3 as the last helm unlocked, a
    // stored choice of 7 reads as 3.
    return std::clamp(Store::GetInt(key), min, ceiling ? std::clamp(ceiling->Get(), min, max) : max);
}

void SavedNumber::Set(std::int64_t value) const {
    // The clamp comes before the cast, so a sum too large for an `int` stops at `max` instead of
    // wrapping. The ceiling is not applied here: `Get` looks at it afresh on each read.
    Store::SetInt(key, static_cast<int>(std::clamp<std::int64_t>(value, min, max)));
}

const std::string& SavedText::Get() const {
    return Store::GetString(key);
}

void SavedText::Set(std::string_view text) const {
    Store::SetString(key, text);
}

namespace Saved {
namespace {

/// Numbers whose keys differ by an index. The keys are spelt out once, so that reading one allocates nothing.
class Family {
public:
    Family(fmt::format_string<int&> pattern, int count, int max = SavedNumber::kLargestTally) {
        for (int index = 0; index < count; ++index) keys_.push_back(fmt::format(pattern, index));
        // This is a second loop because the members view the text of the keys. Short strings keep
        // their text inside themselves, so a `keys_` that still grew could move it and leave the
        // earlier views dangling.
        for (const std::string& key : keys_) members_.push_back({key, max});
    }

    // `at` throws on an index outside the family. A negative one turns into a huge unsigned
    // number, so it throws too.
    SavedNumber operator[](int index) const { return members_.at(index); }
    std::span<const SavedNumber> Members() const { return members_; }

private:
    std::vector<std::string> keys_;
    std::vector<SavedNumber> members_;
};

const Family kAreaScores("area{}_highestScore", kAreaScoreCount);
const Family kQuestKinds("kindOfQuest{}", kQuestSlotCount, kQuestKindCount - 1);
const Family kQuestAmounts("amountOfQuest{}", kQuestSlotCount);
const Family kQuestTargets("maxAmountOfQuest{}", kQuestSlotCount);

constexpr SavedNumber kSingleNumbers[] = {playerGem,
                                          playerGemBackup,
                                          highestScore,
                                          firstPlay,
                                          rematchingPlayerCloak,
                                          currentGemCountForGemBoss,
                                          currentClearedGemBoss,
                                          currentUnlockedAreaNumber,
                                          currentUnlockedWeaponNumber,
                                          currentUnlockedHelmNumber,
                                          currentUnlockedBracersNumber,
                                          currentUnlockedBootsNumber,
                                          currentUnlockedCloakNumber,
                                          selectedAreaID,
                                          selectedWeaponID,
                                          selectedHelmID,
                                          selectedBracersID,
                                          selectedBootsID,
                                          selectedCloakID,
                                          questsCleared,
                                          enemiesKilled,
                                          deaths,
                                          slowMotionOff,
                                          nopickup,
                                          forAdult,
                                          showConcentrationCircleForUI_Equip,
                                          showConcentrationCircleForUI_Cloak,
                                          showConcentrationCircleForUI_Helm,
                                          showConcentrationCircleForUI_Bracers,
                                          showConcentrationCircleForUI_Boots,
                                          showConcentrationCircleForUI_GemBoss,
                                          NoGPGS,
                                          requestRatingShowed,
                                          AdsTimer,
                                          rewardAdCoolTime,
                                          getRewardItemTime};

constexpr SavedText kTexts[] = {masterSwitch, musicSwitch, language, MasterVol, MusicVol, SfxVol, localgpgsID, uid};

std::array<std::span<const SavedNumber>, 5> AllNumbers() {
    return {kSingleNumbers, kAreaScores.Members(), kQuestKinds.Members(), kQuestAmounts.Members(),
            kQuestTargets.Members()};
}

}  // namespace

SavedNumber AreaScore(int areaIndex) {
    return kAreaScores[areaIndex];
}

SavedNumber KindOfQuest(int slot) {
    return kQuestKinds[slot];
}

SavedNumber AmountOfQuest(int slot) {
    return kQuestAmounts[slot];
}

SavedNumber MaxAmountOfQuest(int slot) {
    return kQuestTargets[slot];
}

const SavedNumber* FindNumber(std::string_view key) {
    for (const auto numbers : AllNumbers()) {
        const auto found = std::ranges::find(numbers, key, &SavedNumber::key);
        // The pointer leads into a table that lasts as long as the program, not into the local
        // span.
        if (found != numbers.end()) return &*found;
    }
    return nullptr;
}

std::vector<std::string> Keys() {
    // This key is a bare name that stands in none of the tables, so it is added by hand.
    std::vector<std::string> keys{std::string(kScreenRatio)};
    for (const SavedText& text : kTexts) keys.emplace_back(text.key);
    for (const auto numbers : AllNumbers()) {
        for (const SavedNumber& number : numbers) keys.emplace_back(number.key);
    }
    return keys;
}

}  // namespace Saved
}  // namespace game
