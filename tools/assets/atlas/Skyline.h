#pragma once

#include <vector>

namespace atlas {

/// The filled part of a page, which grows from the top down.
class Skyline {
public:
    struct Corner {
        int x = 0;
        int y = 0;
    };

    struct Gap {
        Corner corner;
        int width = 0;
    };

    explicit Skyline(int width) : filled_(width) {}

    /// The stretch of free room that is nearest to the top.
    Gap HighestGap() const;
    void Fill(Corner corner, int width, int height);
    /// Gives up on a gap that nothing fits, by making it level with its nearer neighbour. False if it has none.
    bool Close(const Gap& gap);
    int Height() const;

private:
    /// How far down each column is taken.
    std::vector<int> filled_;
};

}  // namespace atlas
