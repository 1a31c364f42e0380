#pragma once

#include <array>

#include "game/Game.h"

namespace game {

/// The record of a drag, by which a scribble is told from a swipe.
class SwipeGesture {
public:
    void Begin(Vec2 point);
    /// Keeps the point if it is more than `minGestureDistance` from the last one kept.
    void Add(Vec2 point, float minGestureDistance);

    /// Whether the drag went back and forth, up and then down, or round in a circle.
    bool IsGesture() const;

private:
    std::array<Vec2, 20> swipeGesturePosList_;
    std::size_t swipeGestureCount_ = 0;
};

}  // namespace game
