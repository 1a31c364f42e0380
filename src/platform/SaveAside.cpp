#include "platform/SaveAside.h"

#include "platform/FileKind.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <string_view>
#include <tuple>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// What SQLite keeps beside a database: the logs, in which the newest commits may wait, and their index.
constexpr const char* kLogEndings[] = {"-wal", "-journal", "-shm"};
/// The index is made again from the log, so it is never worth keeping on its own.
constexpr std::string_view kIndexEnding = "-shm";

bool SameFile(const fs::path& one, const fs::path& other) {
    std::error_code unreachable;
    return fs::equivalent(one, other, unreachable);
}

fs::path WithEnding(const fs::path& file, std::string_view ending) {
    return file.string() + std::string(ending);
}

/// The first `unreadable-N.db` that neither it nor its logs hold anything under, but for the save's own logs, which
/// a move that was interrupted may have linked there already.
fs::path UnusedNameFor(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path aside = file.parent_path() / fmt::format("unreadable-{}.db", number);
        bool taken = IsTaken(aside);
        for (const std::string_view ending : kLogEndings) {
            const fs::path log = WithEnding(aside, ending);
            taken = taken || (IsTaken(log) && !SameFile(log, WithEnding(file, ending)));
        }
        if (!taken) return aside;
    }
}

/// The save that was moved aside with this log, found by the log's other name.
std::optional<fs::path> MovedWith(const fs::path& log, std::string_view ending) {
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator(log.parent_path(), unreadable)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("unreadable-") && name.ends_with(ending) && SameFile(entry.path(), log)) {
            return entry.path().parent_path() / name.substr(0, name.size() - ending.size());
        }
    }
    return std::nullopt;
}

/// The save moved aside last that lacks this log: a file system without links moves a log after its save, and a kill
/// between the two leaves them apart. A rename marks the time of a file's change, so the newest is the one.
std::optional<fs::path> MovedWithout(const fs::path& file, std::string_view ending) {
    std::optional<fs::path> newest;
    timespec newestTime{};
    std::error_code unreadable;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), unreadable)) {
        const std::string name = entry.path().filename().string();
        struct stat status {};
        if (!name.starts_with("unreadable-") || !name.ends_with(".db") || IsTaken(WithEnding(entry.path(), ending)) ||
            stat(entry.path().c_str(), &status) != 0) {
            continue;
        }
        const timespec changed = status.st_ctim;
        if (!newest || std::tie(changed.tv_sec, changed.tv_nsec) > std::tie(newestTime.tv_sec, newestTime.tv_nsec)) {
            newest = entry.path();
            newestTime = changed;
        }
    }
    return newest;
}

}  // namespace

fs::path MoveAside(const fs::path& file) {
    const fs::path aside = UnusedNameFor(file);
    // Each log is given its new name first, as a second link to it, so that one rename moves the save with all that
    // belongs to it. Only then are the old names of the logs let go.
    std::vector<std::string_view> linked;
    std::vector<std::string_view> unlinked;
    for (const std::string_view ending : kLogEndings) {
        const fs::path log = WithEnding(file, ending);
        if (!IsTaken(log)) continue;
        std::error_code noLinks;
        if (!IsTaken(WithEnding(aside, ending))) fs::create_hard_link(log, WithEnding(aside, ending), noLinks);
        (noLinks ? unlinked : linked).push_back(ending);
    }
    try {
        fs::rename(file, aside);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        for (const std::string_view ending : linked) fs::remove(WithEnding(aside, ending), ignored);
        throw;
    }
    std::error_code ignored;
    for (const std::string_view ending : linked) fs::remove(WithEnding(file, ending), ignored);
    // A file system without links has each log follow on its own, and a kill in between leaves what
    // FinishMovingAside mends.
    for (const std::string_view ending : unlinked)
        fs::rename(WithEnding(file, ending), WithEnding(aside, ending), ignored);
    return aside;
}

std::optional<fs::path> FinishMovingAside(const fs::path& file) {
    std::optional<fs::path> kept;
    for (const std::string_view ending : kLogEndings) {
        const fs::path log = WithEnding(file, ending);
        if (!IsTaken(log)) continue;
        std::error_code error;
        if (fs::hard_link_count(log, error) > 1) {
            // The save was moved with this log, whose old name only is left.
            if (auto save = MovedWith(log, ending)) kept = std::move(save);
        } else if (ending != kIndexEnding) {
            const fs::path save = MovedWithout(file, ending).value_or(UnusedNameFor(file));
            fs::rename(log, WithEnding(save, ending), error);
            if (!error) kept = save;
            continue;
        }
        fs::remove(log, error);
    }
    return kept;
}

}  // namespace platform
