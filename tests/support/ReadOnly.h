#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

/// Makes a folder or a file read-only for as long as it lives, even for the superuser where the machine lets it.
class ReadOnly {
public:
    explicit ReadOnly(const std::filesystem::path& place)
        : place_(place), folder_(std::filesystem::is_directory(place)) {
        namespace fs = std::filesystem;
        if (geteuid() != 0) {
            fs::permissions(place, folder_ ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_read);
        } else if (mount(place.c_str(), place.c_str(), nullptr, MS_BIND, nullptr) == 0) {
            mounted_ = true;
            mount(nullptr, place.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
        }
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly() {
        namespace fs = std::filesystem;
        if (mounted_) umount(place_.c_str());
        fs::permissions(place_, folder_ ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }

    /// Whether a file can still be made in the folder, or the file still written, so that the test has to be
    /// skipped.
    bool IsWritable() const {
        return folder_ ? std::ofstream(place_ / "probe").good() : std::ofstream(place_, std::ios::app).good();
    }

private:
    std::filesystem::path place_;
    bool folder_;
    bool mounted_ = false;
};
