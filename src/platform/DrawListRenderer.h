#pragma once

#include <SDL_render.h>

#include <memory>
#include <vector>

#include "engine/draw/DrawList.h"

namespace platform {

/// Puts the engine's pictures on an SDL renderer, which must outlive it, and keeps the atlas pages that they need.
class DrawListRenderer {
public:
    explicit DrawListRenderer(SDL_Renderer* renderer);

    /// Fills the target with black and draws the list into `view`. Presenting is up to the caller.
    void Render(const engine::DrawList& list, const SDL_Rect& view);
    /// Whether the page's texture is in memory.
    bool IsLoaded(std::size_t page) const;

private:
    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using Texture = std::unique_ptr<SDL_Texture, DestroyTexture>;

    void LoadPages(const engine::DrawList& list);
    Texture Load(const engine::AtlasPage& page) const;
    void Render(const engine::DrawList& list, const engine::DrawList::Batch& batch);

    SDL_Renderer* renderer_;
    std::vector<Texture> textures_;
};

}  // namespace platform
