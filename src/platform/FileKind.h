#pragma once

#include <sys/types.h>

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

/// Which file stands at a path, whatever its name: another put in its place, or the same moved, tells apart.
struct FileIdentity {
    dev_t device = 0;
    ino_t node = 0;
    bool operator==(const FileIdentity&) const = default;
};

/// Nothing when no file stands there.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

/// Whether the disk that holds `place`, or would hold it, has no room left for a byte or for another file. SQLite says
/// only that it cannot open a file there, as it does for a path that leads nowhere.
bool HasNoRoom(const std::filesystem::path& place);

/// A part of a database that is there but is not a plain file.
struct NotAFilePart {
    std::filesystem::path path;
    std::string_view kind;
};

/// The first of a database's file and the logs that SQLite opens beside it that is not a plain file. SQLite would
/// wait for ever on a pipe among them, and no time limit cuts an open short.
std::optional<NotAFilePart> DatabasePartNotAFile(const std::filesystem::path& database);

}  // namespace platform
