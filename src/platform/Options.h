#pragma once

#include <filesystem>
#include <optional>
#include <variant>

namespace platform {

struct Options {
    bool fullscreen = false;
    std::optional<std::filesystem::path> saveFolder;
};

/// The options, or else the code to exit with, once the help, the version or a complaint has been printed.
std::variant<Options, int> ReadOptions(int argc, const char* const* argv);

}  // namespace platform
