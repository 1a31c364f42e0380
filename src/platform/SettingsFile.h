#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/system/Settings.h"

namespace platform {

struct SettingsRead {
    engine::ServiceSettings values;
    /// What the player should be told: the file could not be used, so `values` are the defaults.
    std::optional<std::string> problem;
};

/// The settings in `settings.toml` of the save folder. A missing file, or no save folder, gives the defaults.
SettingsRead ReadSettings(const std::optional<std::filesystem::path>& saveFolder);

}  // namespace platform
