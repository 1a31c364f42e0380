#pragma once

#include <filesystem>

namespace platform {

/// The game's data: beside the program in a build folder, or under the prefix that it was installed to.
std::filesystem::path FindDataFolder();

/// Where the save lives unless the player names another place: the user's XDG data folder.
std::filesystem::path DefaultSaveFolder();

}  // namespace platform
