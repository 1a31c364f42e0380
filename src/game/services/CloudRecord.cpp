#include "game/services/CloudRecord.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "game/core/Saved.h"

namespace game::CloudRecord {
namespace {

constexpr char kSeparator = ',';

/// Decimal digits with an optional leading minus, and nothing else.
std::optional<std::int64_t> WholeNumber(std::string_view field) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

/// What lies between the separators. An empty record has no fields, and a separator at either end leaves an empty one.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    if (text.empty()) return fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(kSeparator, start);
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

/// A value goes in as the kind that its key holds. The account's id is not taken: the one who signed in is stored
/// already, and no record may make the game forget him.
void LocalSave(std::string_view field, std::string_view saveName, bool allowOverwrite) {
    const SavedNumber* number = Saved::FindNumber(saveName);
    const std::optional<std::int64_t> value = WholeNumber(field);
    if (!number || !value) return;
    const std::int64_t inRange = std::clamp<std::int64_t>(*value, number->min, number->max);
    if (inRange > number->Get() || allowOverwrite) number->Set(inRange);
}

}  // namespace

const std::array<std::string_view, 35> saveNameList = [] {
    std::array<std::string_view, 35> keys{"playerGem",
                                          "currentUnlockedWeaponNumber",
                                          "currentUnlockedCloakNumber",
                                          "currentUnlockedHelmNumber",
                                          "currentUnlockedBracersNumber",
                                          "currentUnlockedBootsNumber",
                                          "firstPlay",
                                          "currentGemCountForGemBoss",
                                          "questsCleared",
                                          "enemiesKilled",
                                          "deaths",
                                          "requestRatingShowed",
                                          "localgpgsID",
                                          "currentUnlockedAreaNumber",
                                          "slowMotionOff"};
    constexpr int kFirstAreaScore = 15;
    for (int area = 0; area < Saved::kAreaScoreCount; ++area) keys[kFirstAreaScore + area] = Saved::AreaScore(area).key;
    return keys;
}();

std::string Build() {
    std::string record;
    for (const std::string_view key : saveNameList) {
        if (!record.empty()) record += kSeparator;
        const SavedNumber* number = Saved::FindNumber(key);
        record += number ? std::to_string(number->Get()) : Saved::localgpgsID.Get();
    }
    return record;
}

bool LoadFromString(std::string_view cloudData, bool allowOverwrite) {
    const std::vector<std::string_view> fields = Fields(cloudData);
    // A new account's record is empty, and one of another kind has no gem count to begin with.
    const std::optional<std::int64_t> gems = fields.empty() ? std::nullopt : WholeNumber(fields.front());
    if (!gems) return false;
    const std::int64_t cloudGems = std::clamp<std::int64_t>(*gems, Saved::playerGem.min, Saved::playerGem.max);
    if (cloudGems <= Saved::playerGem.Get() || cloudGems < Saved::playerGemBackup.Get()) return false;

    for (std::size_t index = 0; index < std::min(fields.size(), saveNameList.size()); ++index) {
        LocalSave(fields[index], saveNameList[index], allowOverwrite);
    }
    return true;
}

}  // namespace game::CloudRecord
