#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/data/Counts.h"

namespace game {

/// A whole number of the save, with the range in which it makes sense. The save comes from outside the game, so
/// whatever it holds is brought into that range when it is read: it can then index a table, or be added to another.
struct SavedNumber {
    /// Far beyond any real tally, and small enough that two of them add up to an `int`.
    static constexpr int kLargestTally = 1'000'000'000;

    std::string_view key;
    int max = kLargestTally;
    int min = 0;
    /// Another number that this one never passes, such as the last piece unlocked for the piece chosen.
    const SavedNumber* ceiling = nullptr;

    int Get() const;
    /// Both stop at the ends of the range.
    void Set(std::int64_t value) const;
    void Add(int amount) const { Set(std::int64_t{Get()} + amount); }

    bool IsSet() const { return Get() != 0; }
};

struct SavedText {
    std::string_view key;

    const std::string& Get() const;
    void Set(std::string_view text) const;
};

/// Everything that the game keeps between runs. A key that was never written reads as 0 or as the empty text.
namespace Saved {

// Each key is named as the key that it stores, so that the code and the save file read alike.
// NOLINTBEGIN(readability-identifier-naming)

// Progress

inline constexpr SavedNumber playerGem{"playerGem"};
inline constexpr SavedNumber playerGemBackup{"playerGemBackup"};
inline constexpr SavedNumber highestScore{"highestScore"};
/// How many of the first-game hints have been shown.
inline constexpr SavedNumber firstPlay{"firstPlay"};
/// The value that `firstPlay` takes with each hint.
enum Lesson { kAttackTaught = 1, kWeaponTaught, kSwipeTaught, kChargeTaught };
inline constexpr SavedNumber rematchingPlayerCloak{"rematchingPlayerCloak", 1};
inline constexpr SavedNumber currentGemCountForGemBoss{"currentGemCountForGemBoss"};
inline constexpr SavedNumber currentClearedGemBoss{"currentClearedGemBoss", kGemBossCount - 1};

inline constexpr SavedNumber currentUnlockedAreaNumber{"currentUnlockedAreaNumber", kAreaCount - 1};
inline constexpr SavedNumber currentUnlockedWeaponNumber{"currentUnlockedWeaponNumber", kWeaponCount - 1};
inline constexpr SavedNumber currentUnlockedHelmNumber{"currentUnlockedHelmNumber", kHelmCount - 1};
inline constexpr SavedNumber currentUnlockedBracersNumber{"currentUnlockedBracersNumber", kBracersCount - 1};
inline constexpr SavedNumber currentUnlockedBootsNumber{"currentUnlockedBootsNumber", kBootsCount - 1};
inline constexpr SavedNumber currentUnlockedCloakNumber{"currentUnlockedCloakNumber", kCloakCount - 1};

inline constexpr SavedNumber selectedAreaID{"selectedAreaID", kAreaCount - 1};
// The piece chosen is always unlocked: the hero never wears what the panels show as locked.
inline constexpr SavedNumber selectedWeaponID{"selectedWeaponID", kWeaponCount - 1, 0, &currentUnlockedWeaponNumber};
inline constexpr SavedNumber selectedHelmID{"selectedHelmID", kHelmCount - 1, 0, &currentUnlockedHelmNumber};
inline constexpr SavedNumber selectedBracersID{"selectedBracersID", kBracersCount - 1, 0,
                                               &currentUnlockedBracersNumber};
inline constexpr SavedNumber selectedBootsID{"selectedBootsID", kBootsCount - 1, 0, &currentUnlockedBootsNumber};
inline constexpr SavedNumber selectedCloakID{"selectedCloakID", kCloakCount - 1, 0, &currentUnlockedCloakNumber};

/// The save and the cloud record have room for the scores of more areas than there are.
inline constexpr int kAreaScoreCount = 20;
/// The best score of an area, by its 0-based index.
SavedNumber AreaScore(int areaIndex);

// Quests, by slot

SavedNumber KindOfQuest(int slot);
SavedNumber AmountOfQuest(int slot);
/// 0 while the slot holds no quest.
SavedNumber MaxAmountOfQuest(int slot);

// Statistics

inline constexpr SavedNumber questsCleared{"questsCleared"};
inline constexpr SavedNumber enemiesKilled{"enemiesKilled"};
inline constexpr SavedNumber deaths{"deaths"};

// Options

inline constexpr SavedText masterSwitch{"masterSwitch"};
inline constexpr SavedText musicSwitch{"musicSwitch"};
inline constexpr SavedNumber slowMotionOff{"slowMotionOff", 1};
inline constexpr SavedNumber nopickup{"nopickup", 1};
inline constexpr SavedNumber forAdult{"forAdult", 1};
inline constexpr SavedText language{"language"};

// What was last applied to each group of the mixer

inline constexpr SavedText MasterVol{"MasterVol"};
inline constexpr SavedText MusicVol{"MusicVol"};
inline constexpr SavedText SfxVol{"SfxVol"};

// How far the title has already drawn the eye to each of its buttons

inline constexpr SavedNumber showConcentrationCircleForUI_Equip{"showConcentrationCircleForUI_Equip", 1};
inline constexpr SavedNumber showConcentrationCircleForUI_Cloak{"showConcentrationCircleForUI_Cloak"};
inline constexpr SavedNumber showConcentrationCircleForUI_Helm{"showConcentrationCircleForUI_Helm"};
inline constexpr SavedNumber showConcentrationCircleForUI_Bracers{"showConcentrationCircleForUI_Bracers"};
inline constexpr SavedNumber showConcentrationCircleForUI_Boots{"showConcentrationCircleForUI_Boots"};
/// Only ever compared, and it must be able to pass the largest gem total.
inline constexpr SavedNumber showConcentrationCircleForUI_GemBoss{"showConcentrationCircleForUI_GemBoss", INT_MAX};

// Services

inline constexpr SavedText localgpgsID{"localgpgsID"};
inline constexpr SavedText uid{"uid"};
/// Any value but 0 skips the sign-in.
inline constexpr SavedNumber NoGPGS{"NoGPGS", 1, -1};
inline constexpr SavedNumber requestRatingShowed{"requestRatingShowed", 1};
/// Games since the last interstitial. Below 0, one is due at once.
inline constexpr SavedNumber AdsTimer{"AdsTimer", SavedNumber::kLargestTally, -SavedNumber::kLargestTally};
/// Times of `Calc::GetRealTime`, which wrap around in 2038.
inline constexpr SavedNumber rewardAdCoolTime{"rewardAdCoolTime", INT_MAX, INT_MIN};
inline constexpr SavedNumber getRewardItemTime{"getRewardItemTime", INT_MAX, INT_MIN};

// NOLINTEND(readability-identifier-naming)

/// Written and never read: the height of the screen over its width.
inline constexpr std::string_view kScreenRatio = "screenRatio";

/// The whole number that is kept under a key, or none.
const SavedNumber* FindNumber(std::string_view key);

/// Every key that the game keeps, which are all that it reads of a save.
std::vector<std::string> Keys();

}  // namespace Saved
}  // namespace game
