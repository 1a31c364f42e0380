#include "platform/Paths.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/FileKind.h"

namespace platform {

namespace fs = std::filesystem;

fs::path FindDataFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path built = programFolder / "data";
    fs::path installed = (programFolder / KOLVARIN_INSTALLED_DATA).lexically_normal();
    // Such as links that lead round in a circle: neither is a folder of data.
    std::error_code unreachable;
    if (fs::is_directory(built, unreachable)) return built;
    if (fs::is_directory(installed, unreachable)) return installed;
    throw std::runtime_error(
        fmt::format("The game's data is neither in {} nor in {}.", built.string(), installed.string()));
}

namespace {

struct InTheWay {
    fs::path path;
    std::string_view kind;
};

/// The first folder on the way to `folder` that is something else, such as a file.
std::optional<InTheWay> FirstThatIsNoFolder(const fs::path& folder) {
    fs::path way;
    for (const fs::path& part : folder) {
        way /= part;
        std::error_code error;
        const fs::file_status status = fs::status(way, error);
        if (error == std::errc::too_many_symbolic_link_levels) return InTheWay{way, kLinksInACircle};
        if (fs::exists(status) && !fs::is_directory(status)) return InTheWay{way, "a file"};
    }
    return std::nullopt;
}

}  // namespace

fs::path DefaultSaveFolder() {
    // The XDG rules have a relative path ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "kolvarin";

    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set. Name a folder for the save with --save-dir.");
    return fs::path(home) / ".local/share/kolvarin";
}

fs::path MakeSaveFolder(const std::optional<fs::path>& named) {
    // An empty name would have the game play in whatever folder it was started from, among a stranger's files.
    if (named && named->empty()) throw std::runtime_error("--save-dir names no folder. Name one, or leave it out.");
    const fs::path folder = named ? *named : DefaultSaveFolder();
    const char* remedy = named ? "Name another folder with --save-dir."
                               : "Point XDG_DATA_HOME at a folder, or name one with --save-dir.";

    std::error_code error;
    fs::create_directories(folder, error);
    std::error_code unreachable;
    if (fs::is_directory(folder, unreachable)) return folder;
    if (const auto blocker = FirstThatIsNoFolder(folder)) {
        throw std::runtime_error(fmt::format("The save cannot be kept in {}, as {} is {} and not a folder. {}",
                                             folder.string(), blocker->path.string(), blocker->kind, remedy));
    }
    throw std::runtime_error(
        fmt::format("The folder {} for the save cannot be made ({}). {}", folder.string(), error.message(), remedy));
}

}  // namespace platform
