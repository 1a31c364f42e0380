#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

FolderLock::Outcome FolderLock::Take(const std::filesystem::path& folder) {
    if (descriptor_ >= 0 && !IsTakenAway()) return Outcome::Held;
    Release();

    std::error_code seenOnOpening;
    std::filesystem::create_directories(folder, seenOnOpening);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) return Outcome::NoFolder;

    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return Outcome::Held;
    Release();
    return Outcome::HeldByAnother;
}

// A folder that is gone has no name left that leads to it.
bool FolderLock::IsTakenAway() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 && status.st_nlink == 0;
}

void FolderLock::Release() {
    if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

}  // namespace platform
