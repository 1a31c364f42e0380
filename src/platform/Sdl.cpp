#include "platform/Sdl.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// Once the graphics driver is unloaded, all that its globals held looks like a leak. So it stays loaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace platform {
namespace {

constexpr const char* kNoDisplay = "There is no display to show the game on";

Uint32 WindowFlags(Display::Kind kind) {
    if (kind == Display::Kind::Offscreen) return SDL_WINDOW_OPENGL;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
}

}  // namespace

void CheckSdl(bool succeeded, std::string_view failure) {
    if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

Display::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events, so SDL would swallow Ctrl+C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL falls back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    }
    CheckSdl(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, kNoDisplay);
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(Kind kind, int width, int height) : video_(kind) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a driver would otherwise switch batching off.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window_.reset(SDL_CreateWindow("Kolvarin The Zorrin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   WindowFlags(kind)));
    CheckSdl(window_ != nullptr, "The window cannot be opened");
    const Uint32 vsync = kind == Kind::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
    CheckSdl(renderer_ != nullptr, "OpenGL cannot be started");
}

}  // namespace platform
