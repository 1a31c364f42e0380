#pragma once

#include <tuple>
#include <vector>

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Singleton.h"

namespace engine {

/// All the live renderers together: it puts them in order and draws them as the camera sees them.
class Stage : public Singleton<Stage> {
public:
    Stage();

    /// Without a camera, nothing is drawn.
    void Draw(Painter& painter);

    /// The game will soon show these pictures, such as the scenery of the area that the player is about to choose, so
    /// their pages are named as coming until they are shown. What an asker foresees replaces what it foresaw before.
    static void Foresee(const void* asker, std::initializer_list<const Sprite*> pictures);
    /// Nothing foreseen will be shown after all, as when a fight begins, and none of it need be kept.
    static void ForgetAll() { instance->foreseen_.clear(); }
    /// Once the whole picture is painted, names the pages foreseen that it does not show yet.
    void NameForeseenPages(Painter& painter);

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
    struct Foreseen {
        const void* asker;
        std::vector<std::size_t> pages;
    };

    std::vector<Foreseen> foreseen_;
};

}  // namespace engine
