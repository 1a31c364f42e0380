/*
 * Keeps pixels in an SDL surface that frees itself, and turns failed SDL calls into errors through
 * `CheckSdl`.
 */
#include "drive/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/Sdl.h"

namespace drive {

using platform::CheckSdl;

Picture::Picture(int width, int height, Pixel fill)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888), SDL_FreeSurface) {
    // Must come before the fill, which reads the surface's format.
    CheckSdl(surface_ != nullptr, "A picture cannot be made");
    SDL_FillRect(surface_.get(), nullptr, SDL_MapRGB(surface_->format, fill.r, fill.g, fill.b));
}

Picture::Pixel Picture::At(int x, int y) const {
    Pixel pixel{};
    // Plain indexing works as a pixel takes 32 bits, so rows need no padding. The point must lie
    // inside the picture.
    const Uint32 packed = static_cast<const Uint32*>(surface_->pixels)[y * Width() + x];
    SDL_GetRGB(packed, surface_->format, &pixel.r, &pixel.g, &pixel.b);
    return pixel;
}

void Picture::Paste(const Picture& other, const SDL_Rect& from, const SDL_Rect& to) {
    CheckSdl(SDL_SoftStretchLinear(other.surface_.get(), &from, surface_.get(), &to) == 0,
             "A picture cannot be copied");
}

void Picture::SaveAsPng(const std::string& file) const {
    CheckSdl(IMG_SavePNG(surface_.get(), file.c_str()) == 0, fmt::format("{} cannot be written", file));
}

}  // namespace drive
