/*
 * Runs the game frame by frame at a fixed step and feeds it touches. Every wait and gesture comes
 * down to `RunFrame`, which advances the engine once and then notes whether the title has been
 * reached. Touches are queued by `Touch` and seen by the next frame, so gestures alternate between
 * the two. Points pass through the play view, which converts between surface pixels and the game's
 * own.
 */
#include "drive/Session.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/Scenes.h"
#include "drive/Photographer.h"
#include "drive/Shortcuts.h"
#include "engine/draw/Camera.h"
#include "game/core/Saved.h"
#include "platform/Paths.h"

namespace drive {
namespace {

using engine::Input;
using engine::Interface;

// Counted in frames of game time: 1800 at 60 frames a second, however long they take to compute.
constexpr double kLongestLaunch = 30;

}  // namespace

// Members are built in the order the header declares them. The engine must stay after the view,
// the save file and the settings it is given, and it is also destroyed before them.
Session::Session(const SessionSettings& settings)
    : settings_(settings),
      view_(settings.width, settings.height),
      device_(settings.language, settings.calendar),
      save_(settings.saveFolder ? std::make_unique<platform::SaveFile>(platform::MakeSaveFolder(settings.saveFolder),
                                                                       game::Saved::Keys())
                                : nullptr),
      settingsRead_(settings.services ? platform::SettingsRead{.values = *settings.services}
                                      : platform::ReadSettings(settings.saveFolder)),
      services_(
          platform::DesktopGameServices::FromSettings(settingsRead_, platform::DesktopGameServices::Pace::NextFrame)),
      analytics_(settings.saveFolder),
      engine_({.dataFolder = platform::FindDataFolder(),
               .seed = settings.seed,
               .screenSize = view_.Size(),
               .save = save_.get(),
               .services = settingsRead_.values}) {}

// Defined here because the header only declares `Photographer`, and its owning pointer needs the
// whole type to delete it.
Session::~Session() = default;

void Session::Start() {
    if (std::exchange(started_, true)) throw DriveError("the game is already running");
    content::RegisterScenes();
    engine::Scene::Load(content::kFirstScene);
    RunFrame();
}

void Session::Launch() {
    Start();
    if (!WaitUntil([&] { return reachedTitle_; }, kLongestLaunch)) throw DriveError("the title never came");
}

void Session::RunFrame() {
    advance(engine_, 1.f / static_cast<float>(settings_.framesPerSecond));
    // Once set, this stays true while the main scene is up, even during a game. The scene is
    // checked first because `CurrentState` must not be asked without it.
    reachedTitle_ = MainSceneIsUp() && (reachedTitle_ || CurrentState() == State::Title);
}

long Session::FramesIn(double seconds) const {
    // A positive time lasts at least one frame: at 60 a second, 0.1 gives 6 and 0.001 gives 1.
    // Zero or less gives none.
    return seconds > 0 ? std::max(1L, std::lround(seconds * settings_.framesPerSecond)) : 0;
}

void Session::Wait(double seconds) {
    for (long left = FramesIn(seconds); left > 0; --left) RunFrame();
}

bool Session::WaitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before each frame and once more after the last, so a limit of zero
    // still tests it once.
    for (long left = FramesIn(limit); !condition(); --left) {
        if (left == 0) return false;
        RunFrame();
    }
    return true;
}

void Session::Touch(Input::Event event, Vec2 pixel) {
    Input::instance->Push(event, view_.FromSurface(pixel));
}

void Session::Tap(Vec2 pixel) {
    Swipe(pixel, pixel, 0);
}

void Session::Swipe(Vec2 from, Vec2 to, double seconds) {
    Touch(Input::Event::Press, from);
    RunFrame();
    const long frames = FramesIn(seconds);
    // With 6 frames, the moves stop at 1/6 to 5/6 of the way and the release lands on the end, 7
    // frames in all. A tap has no moves and takes two frames, so press and release are never seen
    // in the same one.
    for (long frame = 1; frame < frames; ++frame) {
        Touch(Input::Event::Move, from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrame();
    }
    Touch(Input::Event::Release, to);
    RunFrame();
}

void Session::Back() {
    Input::instance->Push(Input::Event::Back);
    RunFrame();
}

void Session::Press(std::string_view control) {
    const std::vector<Interface::Control> controls = Interface::PressableControls();
    const auto found = std::ranges::find(controls, control, &Interface::Control::name);
    if (found != controls.end()) return Tap(view_.ToSurface(found->pixel));

    std::string others;
    for (const Interface::Control& other : controls) others += " " + other.name;
    throw DriveError(
        fmt::format("{} is hidden, covered or no control at all. These can be pressed:{}", control, others));
}

std::vector<std::string> Session::Controls() {
    std::vector<std::string> names;
    for (Interface::Control& control : Interface::PressableControls()) names.push_back(std::move(control.name));
    return names;
}

Vec2 Session::PixelOf(Vec2 worldPoint) const {
    const Vec2 share = engine::Camera::instance->WorldToViewport(worldPoint);
    return view_.ToSurface({share.x * view_.Size().x, share.y * view_.Size().y});
}

Picture Session::Photograph() {
    // Made on first use, so sessions without pictures start no graphics.
    if (!photographer_) photographer_ = std::make_unique<Photographer>(settings_.width, settings_.height);
    return photographer_->Take(engine_.Draw());
}

}  // namespace drive
