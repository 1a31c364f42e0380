#pragma once

#include <SDL_events.h>

#include <filesystem>

#include "platform/PlayView.h"
#include "platform/Sdl.h"

namespace platform {

/// The game's window, and what the player does with it.
class Window {
public:
    /// It stays hidden until `Show`, so that nobody sees it empty.
    Window(bool fullscreen, const std::filesystem::path& icon);

    void Show();
    void Hide();
    /// Hands the engine all that has happened since the last call.
    void DeliverEvents();

    SDL_Renderer* Renderer() const { return display_.Renderer(); }
    /// In the display's own pixels, of which a high-density one has more than the desktop counts.
    PlayView View() const;
    bool IsMinimised() const;
    /// In hertz, or 0 when it is not known.
    int RefreshRate() const { return refreshRate_; }

private:
    void FitToDesktop();
    void ReadRefreshRate();
    void Deliver(const SDL_Event& event);
    void DeliverWindowEvent(const SDL_WindowEvent& event);
    engine::Vec2 PointInView(int x, int y) const;

    Display display_;
    int refreshRate_ = 0;
};

}  // namespace platform
