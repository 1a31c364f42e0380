#include "platform/DrawListRenderer.h"

#include <malloc.h>
#include <zstd.h>

#include <algorithm>
#include <fstream>

#include "engine/data/Assets.h"
#include "platform/Sdl.h"

namespace platform {
namespace {

using engine::AtlasPage;
using engine::DrawList;

constexpr int kBytesPerTexel = 4;
// A page goes to its texture in bands, so that it is never in memory twice.
constexpr int kRowsInBand = 16;

/// Unpacks a page's file from the top down.
class PageReader {
public:
    explicit PageReader(const std::string& name) : name_(name), file_(engine::Assets::PathOf(name), std::ios::binary) {}

    void Read(std::span<std::byte> texels) {
        ZSTD_outBuffer output{texels.data(), texels.size(), 0};
        while (output.pos < output.size) {
            if (input_.pos == input_.size) Refill();
            const std::size_t before = input_.pos + output.pos;
            const bool failed = ZSTD_isError(ZSTD_decompressStream(stream_.get(), &output, &input_));
            if (failed || input_.pos + output.pos == before)
                throw engine::AssetError(name_ + ": is missing or damaged");
        }
    }

private:
    void Refill() {
        file_.read(packed_.data(), std::ssize(packed_));
        input_ = {packed_.data(), static_cast<std::size_t>(file_.gcount()), 0};
    }

    std::string name_;
    std::ifstream file_;
    std::vector<char> packed_ = std::vector<char>(ZSTD_DStreamInSize());
    ZSTD_inBuffer input_{};
    std::unique_ptr<ZSTD_DStream, std::size_t (*)(ZSTD_DStream*)> stream_{ZSTD_createDStream(), ZSTD_freeDStream};
};

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The size from which an allocation gets a mapping of its own, which goes back to the system whole when it is freed.
// This is glibc's first choice; left to itself, it would raise it to the size of each large block freed.
constexpr int kOwnMappingFrom = 128 * 1024;

}  // namespace

// Each area's pages come and go with it, each of another size. Were they carved from the heap, which keeps what it
// has once held, every new area would add to the game's memory.
DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

void DrawListRenderer::Render(const DrawList& list, const SDL_Rect& view) {
    LoadPages(list);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &view);
    for (const DrawList::Batch& batch : list.batches) Render(list, batch);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
}

void DrawListRenderer::LoadPages(const DrawList& list) {
    textures_.resize(list.pages.size());
    const auto isShown = [&](std::size_t page) {
        return std::ranges::find(list.batches, page, &DrawList::Batch::page) != list.batches.end();
    };
    const auto isResident = [&](std::size_t page) { return list.pages[page].kind == 0; };

    for (std::size_t page = 0; page < textures_.size(); ++page) {
        if (textures_[page] || !(isResident(page) || isShown(page))) continue;
        // The old area, boss or language makes room for the new one.
        for (std::size_t other = 0; other < textures_.size(); ++other) {
            if (!isResident(other) && list.pages[other].kind == list.pages[page].kind && !isShown(other)) {
                textures_[other].reset();
            }
        }
        textures_[page] = Load(list.pages[page]);
    }
}

bool DrawListRenderer::IsLoaded(std::size_t page) const {
    return page < textures_.size() && textures_[page] != nullptr;
}

DrawListRenderer::Texture DrawListRenderer::Load(const AtlasPage& page) const {
    Texture texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height));
    CheckSdl(texture != nullptr, "There is no room for the pictures");
    CheckSdl(SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend()) == 0, "The pictures cannot be blended");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

    PageReader reader(page.file);
    const int pitch = page.width * kBytesPerTexel;
    std::vector<std::byte> texels;
    for (int top = 0; top < page.height; top += kRowsInBand) {
        const SDL_Rect band{0, top, page.width, std::min(kRowsInBand, page.height - top)};
        texels.resize(static_cast<std::size_t>(pitch) * band.h);
        reader.Read(texels);
        SDL_UpdateTexture(texture.get(), &band, texels.data(), pitch);
    }
    return texture;
}

void DrawListRenderer::Render(const DrawList& list, const DrawList::Batch& batch) {
    const SDL_Rect clip{static_cast<int>(batch.clip.min.x), static_cast<int>(batch.clip.min.y),
                        static_cast<int>(batch.clip.Size().x), static_cast<int>(batch.clip.Size().y)};
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(renderer_, &clip);

    constexpr int kStride = sizeof(DrawList::Vertex);
    const DrawList::Vertex& first = list.vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer_, textures_[batch.page].get(), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                          static_cast<int>(batch.vertexCount), nullptr, 0, 0);
}

}  // namespace platform
