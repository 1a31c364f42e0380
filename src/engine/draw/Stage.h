#pragma once

#include <tuple>
#include <vector>

#include "engine/draw/Renderer.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Singleton.h"

namespace engine {

/// All the live renderers together: it puts them in order and draws them as the camera sees them.
class Stage : public Singleton<Stage> {
public:
    Stage();

    /// Without a camera, nothing is drawn.
    void Draw(Painter& painter);

private:
    friend class Renderer;

    struct Entry {
        /// The layer; the order and age of the group; the order and age inside it; and the turn of switching on.
        std::tuple<SortingLayer, int, std::uint32_t, int, std::uint32_t, std::size_t> place;
        const Renderer* renderer;
    };

    void Enqueue(const Renderer& renderer);

    LiveList<Renderer> renderers_;
    std::vector<Entry> queue_;
};

}  // namespace engine
