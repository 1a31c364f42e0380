#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

/// Links that lead on to one another without end, said as the player sees them.
constexpr std::string_view kLinksInACircle = "a link that leads round in a circle";

/// What stands where one of the game's files belongs when it is not a plain file, in words for the player: "a
/// folder", "a pipe", "a link to nothing", `kLinksInACircle`... Reading a pipe or a device would wait or run for ever.
/// Nothing when there is a file there, or nothing at all; a link is followed.
std::optional<std::string_view> NotAFile(const std::filesystem::path& path);

/// The same for a file that is open.
std::optional<std::string_view> NotAFile(int descriptor);

/// Whether anything at all stands at `path`, a link to nothing included.
bool IsTaken(const std::filesystem::path& path);

/// A part of a database that is there but is not a plain file.
struct NotAFilePart {
    std::filesystem::path path;
    std::string_view kind;
};

/// The first of a database's file and the logs that SQLite opens beside it that is not a plain file. SQLite would
/// wait for ever on a pipe among them, and no time limit cuts an open short.
std::optional<NotAFilePart> DatabasePartNotAFile(const std::filesystem::path& database);

}  // namespace platform
