#include "platform/FatalError.h"

#include <SDL_messagebox.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kLongestShown{6};
constexpr std::chrono::milliseconds kGlance{50};

/// In the process that shows the box: it holds nothing of the game's, so that a shell that pipes the game's output
/// is not kept waiting by it.
[[noreturn]] void BeTheBox(const char* message) {
    const int nowhere = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kolvarin The Zorrin", message, nullptr);
    _exit(EXIT_SUCCESS);
}

// The box goes by itself, so that a script that started the game is not left waiting for a click. The library may
// hand the box to a program of its own, which would outlive the game: the box is shown in a process group of its
// own, and the whole group ends with the game.
void ShowBox(const char* message) {
    const pid_t box = fork();
    if (box < 0) return;
    if (box == 0) {
        setpgid(0, 0);
        BeTheBox(message);
    }
    // Made here too, as the group must stand before it is ended, however soon that is.
    setpgid(box, box);
    const Clock::time_point deadline = Clock::now() + kLongestShown;
    bool ended = false;
    while (!(ended = waitpid(box, nullptr, WNOHANG) != 0) && Clock::now() < deadline) {
        std::this_thread::sleep_for(kGlance);
    }
    // Whatever the library started for the box may outlive it.
    kill(-box, SIGKILL);
    if (ended) return;
    // Were the group never made, the box itself still ends, and is not waited for in vain.
    kill(box, SIGKILL);
    waitpid(box, nullptr, 0);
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
