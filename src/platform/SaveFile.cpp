/*
 * Reads the save at the start, writes changes to it over one kept connection, and turns failures
 * into messages for the log and the player. `Load` comes before the first write, as it settles
 * `fileIsOurs_`, which `OpenForWriting` checks before it touches a file already there. `Commit`
 * and `Close` both go through `Write`, which notes in `unwrittenSince_` when writing began to
 * fail. `Commit` reports and leaves the retry to a later call, while `Close` retries by itself and
 * then falls back on a copy.
 */
#include "platform/SaveFile.h"

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "engine/system/Log.h"
#include "platform/FileKind.h"
#include "platform/SaveAside.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Store;

/// In the player's words where SQLite's would puzzle him.
std::string Why(const DatabaseError& error) {
    return error.Code() == SQLITE_INTERRUPT ? "it took too long to answer" : error.what();
}

/// The first `stem-N.db` that is free.
fs::path UnusedCopyNameIn(const fs::path& folder, const char* stem) {
    // The lowest free number wins: with 1 and 3 taken, the name ends in `-2.db`.
    for (int number = 1;; ++number) {
        fs::path name = folder / fmt::format("{}-{}.db", stem, number);
        if (!IsTaken(name)) return name;
    }
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder, std::vector<std::string> keys)
    : folder_(folder), file_(folder / kFileName), keys_(keys.begin(), keys.end()) {
    // Any outcome but `HeldByAnother` lets the game start. `OpenForWriting` asks for the lock
    // again, and no write goes ahead without it.
    if (lock_.Take(folder_) == FolderLock::Outcome::HeldByAnother) {
        throw SaveInUse(fmt::format("Another copy of the game is using the save in {}.", folder_.string()));
    }
    // SQLite would wait for ever on a pipe, and could never write into a folder: no game is begun that cannot be
    // saved, and nothing of the player's is moved.
    if (const auto part = DatabasePartNotAFile(file_)) {
        throw std::runtime_error(
            fmt::format("{} is {} and not a file, so the game cannot keep its save there. Move it away, then "
                        "start again.",
                        part->path.string(), part->kind));
    }
}

Store::Values SaveFile::Load() {
    // `fileIsOurs_` stays false on this path, so a save that turns up before the first write is
    // refused and not written into.
    if (!IsTaken(file_)) {
        if (const auto kept = FinishMovingAside(file_)) {
            ReportProblem(
                fmt::format("The save could not be read when the game last stopped, so a new one begins. "
                            "The old one is kept as {}.",
                            kept->string()));
        }
        return {};
    }
    try {
        const std::vector<std::string> keys(keys_.begin(), keys_.end());
        Store::Values values = Database::Read(file_, keys);
        // Set only once the read has succeeded. If an unreadable save cannot be moved aside
        // either, the flag is still false and keeps every write off it.
        fileIsOurs_ = true;
        return values;
    } catch (const DatabaseError& error) {
        // A busy save may be perfectly good, so it is not moved aside.
        if (error.IsBusy()) {
            throw SaveInUse(
                fmt::format("Another program is holding the save {}. Close it, then start again.", file_.string()));
        }
        MoveAside(Why(error));
        return {};
    }
}

void SaveFile::MoveAside(const std::string& problem) {
    fs::path aside;
    try {
        aside = platform::MoveAside(file_);
    } catch (const fs::filesystem_error& error) {
        // The player is told here, so `Commit` must not report the same trouble again at its first
        // failed write.
        failing_ = true;
        ReportProblem(fmt::format("The save {} cannot be read ({}) or moved aside ({}). This game will not be saved.",
                                  file_.string(), problem, error.code().message()));
        return;
    }
    ReportProblem(fmt::format("The save could not be read ({}), so a new one begins. The old one is kept as {}.",
                              problem, aside.string()));
}

bool SaveFile::Commit(const Store::Values& changes) {
    const std::optional<Unwritten> unwritten = Write(changes);
    if (unwritten) {
        // A hold stays untold until 500 ms after the first failed write: a retry at 200 ms is
        // silent, one at 600 ms reports. Any other failure is told at once.
        if (unwritten->held && !HeldForLong()) return false;
        if (!std::exchange(failing_, true)) {
            ReportProblem(fmt::format("Progress cannot be saved to {} ({}). The game keeps trying.", file_.string(),
                                      unwritten->why));
        }
        return false;
    }
    // Good news follows only bad news that was told: a short hold never sets `failing_`, so its
    // end is silent too.
    if (std::exchange(failing_, false)) {
        news_ = "Progress is being saved again.";
        engine::Log::Info("{}", *news_);
    }
    return true;
}

// Nobody is left to be told on the screen, and a copy beside the save is all that can still be done.
void SaveFile::Close(const Store::Values& changes, const Store::Values& all) {
    // Taken before the first write, so that the time this write spends counts too. With pauses of
    // 50 ms in 3 seconds there are at most 60 retries, and only a hold is retried.
    const Clock::time_point giveUp = Clock::now() + kLongestWaitAtTheEnd;
    std::optional<Unwritten> unwritten = Write(changes);
    while (unwritten && unwritten->held && Clock::now() < giveUp) {
        std::this_thread::sleep_for(kBetweenTriesAtTheEnd);
        unwritten = Write(changes);
    }
    if (!unwritten) return;

    const std::string lost = fmt::format(
        "Progress since {} could not be saved to {}{}", UnwrittenSince(), file_.string(),
        unwritten->held ? ", as another program held it until the game closed" : fmt::format(" ({})", unwritten->why));
    // The copy is a new file with nothing else in it, so it needs `all` and not just `changes`.
    const std::optional<std::string> kept = KeepCopyAs("progress-at-close", all);
    if (!kept) return engine::Log::Error("{}.", lost);
    engine::Log::Error("{}; all of it is kept in {}, which can take the place of {}{}.", lost, *kept, kFileName,
                       unwritten->held ? " once that program is closed" : "");
}

std::optional<SaveFile::Unwritten> SaveFile::Write(const Store::Values& changes) {
    for (const auto& change : changes) CheckIsRead(change.first);
    try {
        if (!database_) OpenForWriting();
        database_->Write(changes);
    } catch (const std::runtime_error& error) {
        // The errors that `OpenForWriting` throws itself are no `DatabaseError`, so they never
        // count as a hold.
        const auto* failure = dynamic_cast<const DatabaseError*>(&error);
        const bool held = failure && failure->IsBusy();
        // While another program holds the save, the connection is kept, to try again at no cost.
        if (!held) database_.reset();
        // Later failures leave the time alone: after failures at 12:00 and 12:05 it is still
        // 12:00, until a write succeeds.
        if (!unwrittenSince_) unwrittenSince_ = Clock::now();
        return Unwritten{held, WhyNotWritten(error)};
    }
    unwrittenSince_.reset();
    return std::nullopt;
}

std::optional<std::string> SaveFile::KeepCopy(const Store::Values& values) {
    return KeepCopyAs("previous-account", values);
}

std::optional<std::string> SaveFile::KeepCopyAs(const char* stem, const Store::Values& values) {
    const fs::path copy = UnusedCopyNameIn(folder_, stem);
    try {
        Database(copy).Write(values);
    } catch (const DatabaseError& error) {
        engine::Log::Info("The progress could not be kept in {}: {}", copy.string(), error.what());
        std::error_code unreachable;
        // A half-written copy must not pass for a save. The connection was a temporary and is
        // closed by now, and the error code keeps a failed removal from throwing.
        fs::remove(copy, unreachable);
        return std::nullopt;
    }
    std::error_code unknown;
    return fs::absolute(copy, unknown).lexically_normal().string();
}

bool SaveFile::HeldForLong() {
    // Needs a failed `Write` before it, which sets the time read here.
    return Clock::now() - *unwrittenSince_ >= kHoldWorthTelling;
}

std::string SaveFile::UnwrittenSince() const {
    using Wall = std::chrono::system_clock;
    // The steady clock knows no time of day, so the time elapsed is taken off the wall clock: 90
    // minutes before 18:00 gives "16:30".
    const auto ago = std::chrono::duration_cast<Wall::duration>(Clock::now() - *unwrittenSince_);
    return fmt::format("{:%H:%M}", fmt::localtime(Wall::to_time_t(Wall::now() - ago)));
}

void SaveFile::OpenForWriting() {
    if (lock_.Take(folder_) != FolderLock::Outcome::Held) throw std::runtime_error("its folder cannot be used");
    if (!fileIsOurs_ && IsTaken(file_)) throw std::runtime_error("another save is in the way");
    // Set before the opening: should that leave a new file behind and then throw, the next try
    // must not take the file for another's.
    fileIsOurs_ = true;
    database_.emplace(file_);
}

// SQLite says only that it cannot open the file when the disk or the folder is read-only.
std::string SaveFile::WhyNotWritten(const std::runtime_error& error) const {
    const auto* failure = dynamic_cast<const DatabaseError*>(&error);
    if (failure && failure->IsBusy()) return "another program is holding it";
    // `errno` is read only after `access` has failed. For other causes, such as a missing folder,
    // the error's own words are used.
    if (access(folder_.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES)) return "its folder is read-only";
    return failure ? Why(*failure) : error.what();
}

void SaveFile::CheckIsRead(const std::string& key) {
    // `insert` reports true only the first time, so each such key is logged once, however often it
    // is written.
    if (!keys_.contains(key) && unreadKeys_.insert(key).second) {
        engine::Log::Error("The save keeps {}, but never reads it back.", key);
    }
}

void SaveFile::ReportProblem(std::string message) {
    engine::Log::Error("{}", message);
    // Only the latest message is kept: one not yet taken is replaced.
    news_ = std::move(message);
}

}  // namespace platform
