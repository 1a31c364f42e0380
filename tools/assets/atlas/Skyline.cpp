/*
 * Keeps the filled depth of each column, from which the topmost gap is found, then filled or
 * levelled with a neighbour.
 */
#include "Skyline.h"

#include <algorithm>
#include <climits>

namespace atlas {

Skyline::Gap Skyline::HighestGap() const {
    const auto first = std::ranges::min_element(filled_);
    // Depths of 5, 2, 2, 7 give a gap at x 1, y 2 that is 2 wide. Closing it leaves 5, 5, 5, 7.
    const auto last = std::find_if(first, filled_.end(), [&](int depth) { return depth != *first; });
    return {{static_cast<int>(first - filled_.begin()), *first}, static_cast<int>(last - first)};
}

void Skyline::Fill(Corner corner, int width, int height) {
    std::fill_n(filled_.begin() + corner.x, width, corner.y + height);
}

bool Skyline::Close(const Gap& gap) {
    const auto depthAt = [&](int x) { return x >= 0 && x < std::ssize(filled_) ? filled_[x] : INT_MAX; };
    const int level = std::min(depthAt(gap.corner.x - 1), depthAt(gap.corner.x + gap.width));
    if (level == INT_MAX) return false;
    Fill(gap.corner, gap.width, level - gap.corner.y);
    return true;
}

int Skyline::Height() const {
    return std::ranges::max(filled_);
}

}  // namespace atlas
