#pragma once

#include <filesystem>
#include <optional>

namespace platform {

/// The game's data: beside the program in a build folder, or under the prefix that it was installed to.
std::filesystem::path FindDataFolder();

/// Where the save lives unless the player names another place: the user's XDG data folder.
std::filesystem::path DefaultSaveFolder();

/// The folder that the player named for the save, or else the default one, made if need be. A game that could never
/// be saved is not begun: this throws, with what the player can do, when the folder is no folder or cannot be made.
std::filesystem::path MakeSaveFolder(const std::optional<std::filesystem::path>& named);

}  // namespace platform
