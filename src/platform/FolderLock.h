#pragma once

#include <filesystem>

namespace platform {

/// A claim on a folder that only one holder can have. The system drops it however the process ends.
class FolderLock {
public:
    enum class Outcome { Held, HeldByAnother, NoFolder };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

    /// Makes the folder if need be. Once the claim is held, asking again does nothing, unless the folder has been
    /// taken away since: then it is made again and claimed anew.
    Outcome Take(const std::filesystem::path& folder);

private:
    bool IsTakenAway() const;
    void Release();

    int descriptor_ = -1;
};

}  // namespace platform
