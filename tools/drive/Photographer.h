#pragma once

#include "drive/Picture.h"
#include "platform/DrawListRenderer.h"
#include "platform/Sdl.h"

namespace drive {

/// Draws as the game's window does, where nobody sees it.
class Photographer {
public:
    Photographer(int width, int height);

    Picture Take(const engine::DrawList& list);

private:
    int width_;
    int height_;
    platform::Display display_;
    platform::DrawListRenderer renderer_;
};

}  // namespace drive
