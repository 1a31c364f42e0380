#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

/// What stands where one of the game's files belongs when it is not a plain file, in words for the player: "a
/// folder", "a pipe", "a link to nothing"... Reading a pipe or a device would wait or run for ever. Nothing when
/// there is a file there, or nothing at all; a link is followed.
std::optional<std::string_view> NotAFile(const std::filesystem::path& path);

/// The same for a file that is open.
std::optional<std::string_view> NotAFile(int descriptor);

}  // namespace platform
