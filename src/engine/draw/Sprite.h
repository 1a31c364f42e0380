#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class Data;

/// On the stage, this many units of a drawing make one world unit. On the canvas, one makes one.
inline constexpr float kArtUnitsPerWorldUnit = 24;

/// A picture of the atlas.
struct Sprite {
    /// Where its texels lie.
    struct Copy {
        std::size_t page = 0;
        Vec2 texels;
        /// In texture coordinates: the bottom left corner, and the way from there to the top right.
        Vec2 origin;
        Vec2 extent;
    };

    /// Its path under assets/art, without the ending: "gems/00-ruby".
    std::string name;
    /// In the units of its drawing, around its pivot, with y up.
    Rect bounds;
    /// The full size first, then halves of it, which keep a picture from shimmering when it is shown small.
    std::vector<Copy> copies;
};

/// A name that is not in the atlas is an `AssetError`.
const Sprite* Picture(std::string_view name);
/// The picture that a data file names; the error then says where.
const Sprite* Picture(const Data& name);
/// The pictures directly inside a folder, in the order of their names.
std::span<const Sprite* const> Pictures(std::string_view folder);

}  // namespace engine
