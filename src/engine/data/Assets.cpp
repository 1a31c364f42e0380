/*
 * Finds, reads and lists the files of the data folder, turning a failure to open one into an
 * `AssetError` that gives the path. All of it goes through `instance`, so an `Assets` must exist
 * first.
 */
#include "engine/data/Assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

std::string Assets::PathOf(std::string_view name) {
    return fmt::format("{}/{}", instance->folder_, name);
}

std::string Assets::ReadFile(std::string_view name) {
    const std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) throw AssetError(fmt::format("{}: cannot be read", PathOf(name)));
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, which is not looked at: the result is an empty
    // text.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Assets::FilesIn(std::string_view folder) {
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder), error)) {
        if (entry.is_regular_file()) names.push_back(fmt::format("{}/{}", folder, entry.path().filename().string()));
    }
    // A folder that cannot be opened gives an iterator already at its end, so the loop is skipped
    // and the error shows only here.
    if (error) throw AssetError(fmt::format("{}: {}", PathOf(folder), error.message()));
    // The file system promises no order of its own.
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
