#pragma once

#include <SDL_surface.h>

#include <memory>
#include <string>

namespace drive {

/// Opaque pixels in memory, counted from the top left corner.
class Picture {
public:
    struct Pixel {
        std::uint8_t r, g, b;
        bool operator==(const Pixel&) const = default;
    };

    Picture(int width, int height, Pixel fill = {});

    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    Pixel At(int x, int y) const;
    SDL_Surface& Surface() { return *surface_; }

    /// Copies the part `from` of another picture over the part `to` of this one, scaled to fit.
    void Paste(const Picture& other, const SDL_Rect& from, const SDL_Rect& to);
    void SaveAsPng(const std::string& file) const;

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

}  // namespace drive
