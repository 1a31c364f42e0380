#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "drive/Picture.h"
#include "drive/VirtualDevice.h"
#include "engine/Engine.h"
#include "platform/AnalyticsFile.h"
#include "platform/DesktopGameServices.h"
#include "platform/PlayView.h"
#include "platform/SaveFile.h"
#include "platform/SettingsFile.h"

namespace drive {

using engine::Vec2;

/// A command that cannot be carried out.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionSettings {
    std::uint64_t seed = 1;
    /// Without one, nothing outlives the session.
    std::optional<std::filesystem::path> saveFolder;
    std::string language = "English";
    int width = 1280;
    int height = 720;
    int framesPerSecond = 60;
    /// In place of those that the save folder's settings file would give.
    std::optional<engine::ServiceSettings> services;
    Calendar calendar = Calendar::Virtual;
};

class Photographer;

/// One run of the real game with no window and no sound device, on a clock that moves only when it is told to.
/// Pixels are counted from the top left corner, as in a screenshot. One session exists at a time.
class Session {
public:
    static constexpr double kSwipeSeconds = 0.1;

    explicit Session(const SessionSettings& settings = {});
    ~Session();

    /// Starts the game and runs it until the title state. The store may be written before.
    void Launch();
    /// Starts the game without waiting for its intro.
    void Start();
    bool Started() const { return started_; }
    bool ReachedTitle() const { return reachedTitle_; }

    // Time, in real seconds

    void RunFrame();
    void Wait(double seconds);
    /// Runs until the condition holds, for `limit` at most, and tells whether it came to hold.
    bool WaitUntil(const std::function<bool()>& condition, double limit = 10);

    // Touches. Each lasts as long as a quick finger would take.

    void Tap(Vec2 pixel);
    void Swipe(Vec2 from, Vec2 to, double seconds = kSwipeSeconds);
    void Back();
    /// Taps the control of this name. Throws when it is hidden or covered.
    void Press(std::string_view control);
    /// One part of a touch, for the next frame to see.
    void Touch(engine::Input::Event event, Vec2 pixel);

    /// The names of the controls that can be pressed.
    static std::vector<std::string> Controls();
    /// Where a point of the stage is shown.
    Vec2 PixelOf(Vec2 worldPoint) const;
    const platform::PlayView& View() const { return view_; }
    const SessionSettings& Settings() const { return settings_; }

    /// What the window would show now. The first picture takes a moment, as it starts the graphics.
    Picture Photograph();

    VirtualDevice& Device() { return device_; }
    /// Why the settings file of the save folder was not used.
    const std::optional<std::string>& SettingsProblem() const { return settingsRead_.problem; }

    /// Runs each frame. The benchmarks put their own in its place, to time the frame or to draw it.
    std::function<void(engine::Engine&, float seconds)> advance = &engine::Engine::Advance;

private:
    long FramesIn(double seconds) const;

    SessionSettings settings_;
    platform::PlayView view_;
    VirtualDevice device_;
    std::unique_ptr<platform::SaveFile> save_;
    platform::SettingsRead settingsRead_;
    platform::DesktopGameServices services_;
    platform::AnalyticsFile analytics_;
    engine::Engine engine_;
    std::unique_ptr<Photographer> photographer_;
    bool started_ = false;
    bool reachedTitle_ = false;
};

}  // namespace drive
