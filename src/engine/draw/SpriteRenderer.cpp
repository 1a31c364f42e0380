/*
 * Works out a box in the object's own space and fills it with the picture, either whole, in tiles
 * or in nine slices. Each piece goes to the painter with the same placement, so that the object's
 * rotation and scale act on the pieces as one.
 */
#include "engine/draw/SpriteRenderer.h"

#include <array>

namespace engine {
namespace {

/// The part of `box` that may lie in the view, in the box's own space.
Rect VisiblePart(const Rect& box, const Affine& placement, const Rect& view) {
    // The inverse is built from three points: where the origin comes from, and where a step along
    // each axis comes from, less that origin.
    const Vec2 origin = placement.InversePoint({});
    const Affine inverse{placement.InversePoint({1, 0}) - origin, placement.InversePoint({0, 1}) - origin, origin};
    // For a turned object this is the upright box around the slanted view, so it may hold too much
    // but not too little.
    const Rect seen = inverse.Bounds(view);
    return {{std::max(box.min.x, seen.min.x), std::max(box.min.y, seen.min.y)},
            {std::min(box.max.x, seen.max.x), std::min(box.max.y, seen.max.y)}};
}

/// Where one direction of a sliced picture is cut: two ends and a middle.
struct Cuts {
    Cuts(float from, float to, float border, float pictureLength) {
        // The border is held to half the box, so that the two ends never overlap. A border of 48
        // is 2 world units, but in a box 2 units long each end gets 1 and the middle nothing.
        const float end = std::min(border / kArtUnitsPerWorldUnit, (to - from) / 2);
        target = {from, from + end, to - end, to};
        part = {0, border / pictureLength, 1 - border / pictureLength, 1};
    }

    std::array<float, 4> target;
    std::array<float, 4> part;
};

}  // namespace

Rect SpriteRenderer::Bounds() const {
    return tf->WorldMatrix().Bounds(Box());
}

Rect SpriteRenderer::Box() const {
    // A set size is centred on the object, whatever the picture's pivot.
    if (size) return Rect::Around({}, *size);
    if (!sprite) return {};
    return {sprite->bounds.min / kArtUnitsPerWorldUnit, sprite->bounds.max / kArtUnitsPerWorldUnit};
}

void SpriteRenderer::Draw(Painter& painter) const {
    const Color shown = ShownColor();
    if (!sprite || shown.a <= 0) return;

    const Affine placement = tf->WorldMatrix();
    // Without a size the box is the picture's own, so there is nothing to tile or slice.
    switch (size ? fit : Fit::Stretch) {
        case Fit::Stretch: painter.DrawPart(*sprite, {{0, 0}, {1, 1}}, Box(), placement, shown, blend); break;
        case Fit::Tile: DrawTiles(painter, placement, shown); break;
        case Fit::Slice: DrawSlices(painter, placement, shown); break;
    }
}

// The tiles are counted from the bottom left corner, and those at the far edges are cut off.
void SpriteRenderer::DrawTiles(Painter& painter, const Affine& placement, Color shown) const {
    const Rect box = Box();
    const Rect seen = VisiblePart(box, placement, painter.View());
    const Vec2 tile = sprite->bounds.Size() / kArtUnitsPerWorldUnit;
    // Corners past the far edge are pulled back to it, which narrows the last tile and also lets
    // the loops below end.
    const auto corner = [&](int column, int row) {
        return Vec2{std::min(box.min.x + tile.x * static_cast<float>(column), box.max.x),
                    std::min(box.min.y + tile.y * static_cast<float>(row), box.max.y)};
    };

    // Tiles before the visible part are skipped. With tiles 2 units wide and a view that starts 5
    // units into the box, drawing starts at column 2, which lies at 4.
    const int firstColumn = static_cast<int>((seen.min.x - box.min.x) / tile.x);
    for (int row = static_cast<int>((seen.min.y - box.min.y) / tile.y); corner(0, row).y < seen.max.y; ++row) {
        for (int column = firstColumn; corner(column, row).x < seen.max.x; ++column) {
            const Rect target{corner(column, row), corner(column + 1, row + 1)};
            // A cut tile shows the same share of the picture instead of squeezing it: 0.5 units
            // left of a tile 2 wide show its first quarter.
            const Rect part{{}, {target.Size().x / tile.x, target.Size().y / tile.y}};
            painter.DrawPart(*sprite, part, target, placement, shown, blend);
        }
    }
}

void SpriteRenderer::DrawSlices(Painter& painter, const Affine& placement, Color shown) const {
    const Rect box = Box();
    // The box is in world units, while the border and the picture's length are in drawing units;
    // `Cuts` brings them together.
    const Cuts x(box.min.x, box.max.x, border, sprite->bounds.Size().x);
    const Cuts y(box.min.y, box.max.y, border, sprite->bounds.Size().y);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part{{x.part[column], y.part[row]}, {x.part[column + 1], y.part[row + 1]}};
            const Rect target{{x.target[column], y.target[row]}, {x.target[column + 1], y.target[row + 1]}};
            painter.DrawPart(*sprite, part, target, placement, shown, blend);
        }
    }
}

}  // namespace engine
