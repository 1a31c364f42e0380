#pragma once

#include <SDL_render.h>

#include <memory>
#include <string_view>

namespace platform {

/// Unless `succeeded`, throws the failure along with SDL's reason for it.
void CheckSdl(bool succeeded, std::string_view failure);

/// SDL's video system with one window and its renderer.
class Display {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws when there is no screen for a window to be seen on, unless it is not meant to be seen.
    Display(Kind kind, int width, int height);

    SDL_Window* Window() const { return window_.get(); }
    SDL_Renderer* Renderer() const { return renderer_.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_{nullptr, SDL_DestroyRenderer};
};

}  // namespace platform
