/*
 * Joins the engine to the platform's parts and runs the frame loop. The constructor finds the
 * folders, then builds save, settings, window and sound, and hands the engine a pointer to the
 * save. `Run` then repeats one order of steps: window events, the engine's advance, news from the
 * save and the analytics, drawing, and a rest as long as the pacer gives, until the device reports
 * that the game is quitting.
 */
#include "platform/Desktop.h"

#include <random>
#include <thread>

#include "engine/system/Log.h"
#include "platform/FramePacer.h"
#include "platform/NoticeBanner.h"
#include "platform/Paths.h"

namespace platform {
namespace {

FramePacer::Seconds Now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

// Members are built in the order of their declaration in the class, not of this list. `engine_`
// stands last there, so the save that it points to is built before it and destroyed after it.
Desktop::Desktop(const Options& options, std::vector<std::string> savedKeys)
    : dataFolder_(FindDataFolder()),
      saveFolder_(MakeSaveFolder(options.saveFolder)),
      save_(saveFolder_, std::move(savedKeys)),
      settings_(ReadSettings(saveFolder_)),
      services_(DesktopGameServices::FromSettings(settings_, DesktopGameServices::Pace::AsReady)),
      analytics_(saveFolder_),
      window_(options.fullscreen, dataFolder_ / "icon.png"),
      renderer_(window_.Renderer()),
      speakers_(OpenAlDevice::OpenSpeakers()),
      engine_({.dataFolder = dataFolder_,
               .seed = std::random_device()(),
               .screenSize = window_.View().Size(),
               .save = &save_,
               .services = settings_.values}) {}

void Desktop::Run() {
    NoticeBanner& banner = NoticeBanner::Make();
    if (settings_.problem) banner.Show(*settings_.problem);
    window_.Show();
    engine::Log::Info("The game is running, with its save in {}.", saveFolder_.string());
    FramePacer pacer(Now(), window_.RefreshRate());
    while (!device_.Quitting()) {
        const FramePacer::Seconds step = pacer.BeginFrame(Now());
        window_.DeliverEvents();
        engine_.Advance(static_cast<float>(step.count()));
        if (auto news = save_.TakeNews()) banner.Show(*std::move(news));
        if (auto news = analytics_.TakeNews()) banner.Show(*std::move(news));
        // A minimised window skips only the drawing: the game still advances, and news is still
        // taken.
        if (!window_.IsMinimised()) Draw();

        pacer.SetRefreshRate(window_.RefreshRate());
        std::this_thread::sleep_for(pacer.Rest(Now()));
    }
    // The last write of the save may wait a moment for another program that holds it, when the player has left.
    window_.Hide();
}

void Desktop::Draw() {
    renderer_.Render(engine_.Draw(), window_.View().Area());
    SDL_RenderPresent(window_.Renderer());
}

}  // namespace platform
