#include "platform/FatalError.h"

#include <SDL_messagebox.h>
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace platform {
namespace {

constexpr std::chrono::seconds kLongestShown{6};

// The box goes by itself, so that a script that started the game is not left waiting for a click.
void ShowBox(const char* message) {
    std::thread([] {
        std::this_thread::sleep_for(kLongestShown);
        std::_Exit(EXIT_FAILURE);
    }).detach();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kolvarin The Zorrin", message, nullptr);
}

}  // namespace

void ExitWithMessage(const char* message) {
    fmt::print(stderr, "kolvarin: {}\n", message);
    // Started from a menu, the game has no terminal for the message to be read in.
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (hasDisplay && !isatty(STDERR_FILENO)) ShowBox(message);
    std::exit(EXIT_FAILURE);
}

}  // namespace platform
