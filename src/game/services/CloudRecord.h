#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game::CloudRecord {

/// The name of the account's one saved game.
inline constexpr std::string_view kSnapshotName = "KolvarinTheZorrinSave";

/// The keys of the stored values that the record carries, in its order.
extern const std::array<std::string_view, 35> saveNameList;

/// The stored values as the record's text: each as decimal digits, the account id as it stands, joined by ",".
std::string Build();

/// Takes the record's values over, and tells whether it did. It does only when the record's gems are more than the
/// stored ones and not less than their backup; then each value replaces a smaller stored one, or any stored one
/// when `allowOverwrite` is true. A value that does not fit its key is passed over, and a number is brought into
/// its key's range first. The account's id stays as it is stored.
bool LoadFromString(std::string_view cloudData, bool allowOverwrite);

}  // namespace game::CloudRecord
