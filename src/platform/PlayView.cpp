/*
 * Fits the view into the surface and converts points between the two, turning y over.
 */
#include "platform/PlayView.h"

#include <algorithm>

#include "engine/system/Input.h"

namespace platform {

using engine::Screen;
using engine::Vec2;

PlayView::PlayView(int surfaceWidth, int surfaceHeight) {
    const auto fit = [](float wanted, int room) {
        return std::max(1, std::min(static_cast<int>(std::lround(wanted)), room));
    };
    // On a surface of 1920 by 1200, the width wanted is 2133 and is cut to 1920, the height is
    // 1080, and bars of 60 are left above and below.
    const int width = fit(static_cast<float>(surfaceHeight) * Screen::kAspect, surfaceWidth);
    const int height = fit(static_cast<float>(surfaceWidth) / Screen::kAspect, surfaceHeight);
    area_ = {(surfaceWidth - width) / 2, (surfaceHeight - height) / 2, width, height};
}

Vec2 PlayView::FromSurface(Vec2 pixel) const {
    return {std::clamp(pixel.x - static_cast<float>(area_.x), 0.f, Size().x),
            std::clamp(static_cast<float>(area_.y + area_.h) - pixel.y, 0.f, Size().y)};
}

// Not clamped, unlike the way in.
Vec2 PlayView::ToSurface(Vec2 point) const {
    return {point.x + static_cast<float>(area_.x), static_cast<float>(area_.y + area_.h) - point.y};
}

}  // namespace platform
