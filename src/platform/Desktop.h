#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/AnalyticsFile.h"
#include "platform/DesktopDevice.h"
#include "platform/DesktopGameServices.h"
#include "platform/DrawListRenderer.h"
#include "platform/Options.h"
#include "platform/SaveFile.h"
#include "platform/SettingsFile.h"
#include "platform/Window.h"
#include "platform/sound/OpenAlDevice.h"

namespace platform {

/// The engine, joined to a real window, speakers, clock and save. Whatever stops it from starting is thrown.
class Desktop {
public:
    /// Of the save, only `savedKeys` are read.
    Desktop(const Options& options, std::vector<std::string> savedKeys);

    /// Runs the scene that has been loaded until the player quits.
    void Run();

private:
    void Draw();

    std::filesystem::path dataFolder_;
    std::filesystem::path saveFolder_;
    SaveFile save_;
    SettingsRead settings_;
    DesktopGameServices services_;
    AnalyticsFile analytics_;
    Window window_;
    DrawListRenderer renderer_;
    DesktopDevice device_;
    std::unique_ptr<OpenAlDevice> speakers_;
    engine::Engine engine_;
};

}  // namespace platform
