#pragma once

#include <SDL_render.h>

#include <memory>
#include <vector>

#include "engine/draw/DrawList.h"
#include "platform/PageUnpacker.h"

namespace platform {

/// Puts the engine's pictures on an SDL renderer, which must outlive it, and keeps the atlas pages that they need.
/// The pages that a list names as coming are unpacked ahead on another thread and handed to the driver in a later
/// frame, so that the frame that first shows one costs no more than any other.
class DrawListRenderer {
public:
    explicit DrawListRenderer(SDL_Renderer* renderer);

    /// Fills the target with black and draws the list into `view`. Presenting is up to the caller.
    void Render(const engine::DrawList& list, const SDL_Rect& view);
    /// Whether the page's texture is in memory.
    bool IsLoaded(std::size_t page) const;
    /// How many pages were not ready when a frame first showed them, and were loaded there and then.
    int LateLoads() const { return lateLoads_; }

private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using Texture = std::unique_ptr<SDL_Texture, DestroyTexture>;

    void LoadShownPages(const engine::DrawList& list);
    void PrepareComingPages(const engine::DrawList& list);
    void HandOver(const engine::DrawList& list, PageUnpacker::Unpacked unpacked);
    void MakeRoomFor(std::size_t page, const engine::DrawList& list);
    Texture NewTexture(const engine::AtlasPage& page) const;
    void Touch(SDL_Texture* texture) const;
    Texture Load(const engine::AtlasPage& page) const;
    void Render(const engine::DrawList& list, const engine::DrawList::Batch& batch);

    SDL_Renderer* renderer_;
    std::vector<Texture> textures_;
    PageUnpacker unpacker_;
    int lateLoads_ = 0;
};

}  // namespace platform
