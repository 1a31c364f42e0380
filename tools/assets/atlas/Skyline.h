#pragma once

#include <optional>
#include <vector>

namespace atlas {

/// Finds room for rectangles on a page, each as near to the top as it fits.
class Skyline {
public:
    struct Corner {
        int x = 0;
        int y = 0;
    };

    Skyline(int width, int mostHeight) : mostHeight_(mostHeight), filled_(width) {}

    std::optional<Corner> Place(int width, int height);
    int Height() const;

private:
    int mostHeight_;
    /// How far down each column is taken.
    std::vector<int> filled_;
};

}  // namespace atlas
