/*
 * Photographs the running game at intervals and pastes the cropped frames into one sheet. The
 * first crop fixes the grid and the size of its cells, and the crop asked for with each frame is
 * then scaled into its cell. Cells fill row by row from the top left.
 */
#include "drive/Strip.h"

#include <algorithm>

namespace drive {
namespace {

constexpr int kWidestSheet = 1920;
constexpr float kSheetAspect = 1.6f;
constexpr int kGap = 4;
constexpr Picture::Pixel kGapColour{255, 255, 255};

/// The cells of a sheet that is about as wide and as high as a screen.
class Grid {
public:
    Grid(int count, const SDL_Rect& frame) {
        const float columns =
            std::sqrt(kSheetAspect * static_cast<float>(count * frame.h) / static_cast<float>(frame.w));
        // Six square frames give 3.1, so 4 columns and 2 rows; dividing back by the rows leaves 3
        // columns, so that none stays empty.
        rows_ = (count - 1) / std::clamp(static_cast<int>(std::ceil(columns)), 1, count) + 1;
        columns_ = (count - 1) / rows_ + 1;
        // A cell is never wider than the frame, so a small crop is not enlarged.
        width_ = std::clamp(kWidestSheet / columns_ - kGap, 1, frame.w);
        height_ = std::max(1, frame.h * width_ / frame.w);
    }

    Picture BlankSheet() const {
        return {columns_ * (width_ + kGap) - kGap, rows_ * (height_ + kGap) - kGap, kGapColour};
    }

    SDL_Rect Cell(int index) const {
        return {index % columns_ * (width_ + kGap), index / columns_ * (height_ + kGap), width_, height_};
    }

private:
    int columns_;
    int rows_;
    int width_;
    int height_;
};

// Sliding the crop, rather than cutting it, keeps every frame the same size.
SDL_Rect KeptOnScreen(SDL_Rect crop, const SessionSettings& screen) {
    crop.w = std::clamp(crop.w, 1, screen.width);
    crop.h = std::clamp(crop.h, 1, screen.height);
    // The size is settled first, since these limits depend on it: a crop 400 wide at 1000 on a
    // screen 1280 wide moves to 880.
    crop.x = std::clamp(crop.x, 0, screen.width - crop.w);
    crop.y = std::clamp(crop.y, 0, screen.height - crop.h);
    return crop;
}

}  // namespace

Picture TakeStrip(Session& session, int count, double seconds, const Crop& crop) {
    const Grid grid(count, KeptOnScreen(crop(), session.Settings()));
    Picture sheet = grid.BlankSheet();
    for (int i = 0; i < count; ++i) {
        // Four frames span three intervals.
        if (i > 0) session.Wait(seconds);
        sheet.Paste(session.Photograph(), KeptOnScreen(crop(), session.Settings()), grid.Cell(i));
    }
    return sheet;
}

}  // namespace drive
