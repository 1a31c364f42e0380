/*
 * Renders a draw list on an offscreen display, then reads the pixels back into a new `Picture`.
 */
#include "drive/Photographer.h"

#include "platform/PlayView.h"

namespace drive {

Photographer::Photographer(int width, int height)
    : width_(width),
      height_(height),
      display_(platform::Display::Kind::Offscreen, width, height),
      renderer_(display_.Renderer()) {}

Picture Photographer::Take(const engine::DrawList& list) {
    renderer_.Render(list, platform::PlayView(width_, height_).Area());
    Picture picture(width_, height_);
    const SDL_Surface& surface = picture.Surface();
    // The null rectangle asks for the whole target, and passing the picture's own format makes SDL
    // convert to it.
    const int failure =
        SDL_RenderReadPixels(display_.Renderer(), nullptr, surface.format->format, surface.pixels, surface.pitch);
    platform::CheckSdl(failure == 0, "The picture cannot be read");
    return picture;
}

}  // namespace drive
