#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

/// Makes a folder read-only for as long as it lives, even for the superuser where the machine lets it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
        namespace fs = std::filesystem;
        if (geteuid() != 0) {
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        } else if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0) {
            mounted_ = true;
            mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        if (mounted_) umount(folder_.c_str());
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }

    /// Whether a file can still be made in it, so that the test has to be skipped.
    bool IsWritable() const { return std::ofstream(folder_ / "probe").good(); }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};
