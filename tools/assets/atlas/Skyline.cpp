#include "Skyline.h"

#include <algorithm>

namespace atlas {

std::optional<Skyline::Corner> Skyline::Place(int width, int height) {
    std::optional<Corner> best;
    for (int x = 0; x + width <= std::ssize(filled_); ++x) {
        if (x > 0 && filled_[x] >= filled_[x - 1]) continue;
        const int y = *std::max_element(filled_.begin() + x, filled_.begin() + x + width);
        if (y + height <= mostHeight_ && (!best || y < best->y)) best = Corner{x, y};
    }
    if (best) std::fill_n(filled_.begin() + best->x, width, best->y + height);
    return best;
}

int Skyline::Height() const {
    return std::ranges::max(filled_);
}

}  // namespace atlas
