#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/Atlas.h"

namespace engine {

/// A finished picture, as triangles from back to front. Places are pixels of the play view from its top left corner.
struct DrawList {
    struct Vertex {
        Vec2 position;
        /// On the batch's page.
        Vec2 uv;
        /// RGBA, premultiplied as the pages are: an alpha of 0 adds light.
        std::array<std::uint8_t, 4> color;
    };

    /// One draw call.
    struct Batch {
        std::size_t page = 0;
        Rect clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    std::span<const AtlasPage> pages;
    /// Three for each triangle.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// Pages that are not always in memory and that the frames to come may show: those of what is switched on but
    /// out of sight, and those that the game foresees. A window makes them ready ahead.
    std::vector<std::size_t> coming;
};

}  // namespace engine
