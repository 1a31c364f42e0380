/*
 * Turns the mode bits that the system reports into words for the player, with nothing for a plain
 * file. The checks by path and by descriptor share one table, and the database check stops at the
 * first name that fails.
 */
#include "platform/FileKind.h"

#include <sys/stat.h>

#include <cerrno>

namespace platform {
namespace {

std::optional<std::string_view> KindOf(const struct stat& status) {
    switch (status.st_mode & S_IFMT) {
        case S_IFREG: return std::nullopt;
        case S_IFDIR: return "a folder";
        case S_IFIFO: return "a pipe";
        case S_IFSOCK: return "a socket";
        case S_IFCHR:
        case S_IFBLK: return "a device";
        default: return "a special file";
    }
}

}  // namespace

std::optional<std::string_view> NotAFile(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) return KindOf(status);
    if (errno == ELOOP) return kLinksInACircle;
    // `stat` follows links, so ENOENT fits both a free name and a link that leads nowhere. `lstat`
    // looks at the link itself and tells them apart.
    if (errno == ENOENT && lstat(path.c_str(), &status) == 0) return "a link to nothing";
    return std::nullopt;
}

bool IsTaken(const std::filesystem::path& path) {
    std::error_code unreachable;
    return std::filesystem::exists(std::filesystem::symlink_status(path, unreachable));
}

std::optional<NotAFilePart> DatabasePartNotAFile(const std::filesystem::path& database) {
    for (const char* ending : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path part = database.string() + ending;
        if (const auto kind = NotAFile(part)) return NotAFilePart{std::move(part), *kind};
    }
    return std::nullopt;
}

std::optional<std::string_view> NotAFile(int descriptor) {
    struct stat status {};
    // An open file cannot be absent, so a failure here is reported.
    if (fstat(descriptor, &status) != 0) return "a special file";
    return KindOf(status);
}

}  // namespace platform
