#include "platform/SaveFile.h"

#include <fmt/core.h>

#include "engine/system/Log.h"
#include "platform/FileKind.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Store;

bool Exists(const fs::path& file) {
    std::error_code unreachable;
    return fs::exists(fs::symlink_status(file, unreachable));
}

fs::path UnusedNameIn(const fs::path& folder) {
    for (int number = 1;; ++number) {
        fs::path name = folder / fmt::format("unreadable-{}.db", number);
        if (!Exists(name)) return name;
    }
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : folder_(folder), file_(folder / kFileName) {
    if (lock_.Take(folder_) == FolderLock::Outcome::HeldByAnother) {
        throw SaveInUse(fmt::format("Another copy of the game is using the save in {}.", folder_.string()));
    }
    // SQLite would wait for ever on a pipe, and could never write into a folder: no game is begun that cannot be
    // saved, and nothing of the player's is moved.
    for (const char* ending : {"", "-wal", "-shm", "-journal"}) {
        const fs::path part = file_.string() + ending;
        if (const auto kind = NotAFile(part)) {
            throw std::runtime_error(
                fmt::format("{} is {} and not a file, so the game cannot keep its save there. Move it away, then "
                            "start again.",
                            part.string(), *kind));
        }
    }
}

Store::Values SaveFile::Load() {
    if (!Exists(file_)) return {};
    try {
        Store::Values values = Database::Read(file_);
        fileIsOurs_ = true;
        return values;
    } catch (const DatabaseError& error) {
        if (error.IsBusy()) {
            throw SaveInUse(
                fmt::format("Another program is holding the save {}. Close it, then start again.", file_.string()));
        }
        MoveAside(error.what());
        return {};
    }
}

void SaveFile::MoveAside(const std::string& problem) {
    const fs::path aside = UnusedNameIn(folder_);
    std::error_code error;
    fs::rename(file_, aside, error);
    if (error) {
        failing_ = true;
        ReportProblem(fmt::format("The save {} cannot be read ({}) or moved aside ({}). This game will not be saved.",
                                  file_.string(), problem, error.message()));
        return;
    }
    // The newest progress may be in these, so they stay with their file.
    for (const char* ending : {"-wal", "-shm", "-journal"}) {
        fs::rename(file_.string() + ending, aside.string() + ending, error);
    }
    ReportProblem(fmt::format("The save could not be read ({}), so a new one begins. The old one is kept as {}.",
                              problem, aside.string()));
}

bool SaveFile::Commit(const Store::Values& changes) {
    try {
        if (!database_) OpenForWriting();
        database_->Write(changes);
    } catch (const std::runtime_error& error) {
        database_.reset();
        if (!std::exchange(failing_, true)) {
            ReportProblem(fmt::format("Progress cannot be saved to {} ({}). The game keeps trying.", file_.string(),
                                      error.what()));
        }
        return false;
    }
    if (std::exchange(failing_, false)) {
        news_ = "Progress is being saved again.";
        engine::Log::Info("{}", *news_);
    }
    return true;
}

void SaveFile::OpenForWriting() {
    if (lock_.Take(folder_) != FolderLock::Outcome::Held) throw std::runtime_error("its folder cannot be used");
    if (!fileIsOurs_ && Exists(file_)) throw std::runtime_error("another save is in the way");
    fileIsOurs_ = true;
    database_.emplace(file_);
}

void SaveFile::ReportProblem(std::string message) {
    engine::Log::Error("{}", message);
    news_ = std::move(message);
}

}  // namespace platform
