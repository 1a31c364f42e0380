#include "platform/Paths.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

fs::path FindDataFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path built = programFolder / "data";
    fs::path installed = (programFolder / KOLVARIN_INSTALLED_DATA).lexically_normal();
    if (fs::is_directory(built)) return built;
    if (fs::is_directory(installed)) return installed;
    throw std::runtime_error(
        fmt::format("The game's data is neither in {} nor in {}.", built.string(), installed.string()));
}

fs::path DefaultSaveFolder() {
    // The XDG rules have a relative path ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "kolvarin";

    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set. Name a folder for the save with --save-dir.");
    return fs::path(home) / ".local/share/kolvarin";
}

}  // namespace platform
