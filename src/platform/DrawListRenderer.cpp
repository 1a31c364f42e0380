#include "platform/DrawListRenderer.h"

#include <malloc.h>

#include <algorithm>
#include <array>

#include "platform/PageFile.h"
#include "platform/Sdl.h"

namespace platform {
namespace {

using engine::AtlasPage;
using engine::DrawList;

constexpr int kBytesPerTexel = 4;
// A page loaded late goes to its texture in bands, so that it is never in memory twice.
constexpr int kRowsInBand = 16;

bool IsShown(const DrawList& list, std::size_t page) {
    return std::ranges::find(list.batches, page, &DrawList::Batch::page) != list.batches.end();
}

bool IsComing(const DrawList& list, std::size_t page) {
    return std::ranges::find(list.coming, page) != list.coming.end();
}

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
    textures_.resize(list.pages.size());
    LoadShownPages(list);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &view);
    for (const DrawList::Batch& batch : list.batches) Render(list, batch);
    SDL_RenderSetClipRect(renderer_, nullptr);
    PrepareComingPages(list);
    SDL_RenderSetViewport(renderer_, nullptr);
}

// A page that the frame shows is drawn right, ready or not: if it is still being unpacked, the frame waits for it.
void DrawListRenderer::LoadShownPages(const DrawList& list) {
    for (std::size_t page = 0; page < textures_.size(); ++page) {
        if (textures_[page] || !(list.pages[page].kind == 0 || IsShown(list, page))) continue;
        if (unpacker_.InHand() == page) {
            HandOver(list, unpacker_.Take());
            continue;
        }
        MakeRoomFor(page, list);
        textures_[page] = Load(list.pages[page]);
        if (list.pages[page].kind != 0) ++lateLoads_;
    }
}

// One page at a time, so that no more than one is ever in memory beyond what the frames show. A page that is no longer
// coming by the time it is unpacked is left out.
void DrawListRenderer::PrepareComingPages(const DrawList& list) {
    if (unpacker_.IsDone()) {
        PageUnpacker::Unpacked unpacked = unpacker_.Take();
        if (IsComing(list, unpacked.page)) HandOver(list, std::move(unpacked));
    }
    if (unpacker_.InHand()) return;
    for (const std::size_t page : list.coming) {
        if (page < textures_.size() && !textures_[page]) {
            unpacker_.Start(page, list.pages[page]);
            return;
        }
    }
}

void DrawListRenderer::HandOver(const DrawList& list, PageUnpacker::Unpacked unpacked) {
    if (textures_[unpacked.page]) return;
    const AtlasPage& page = list.pages[unpacked.page];
    MakeRoomFor(unpacked.page, list);
    Texture texture = NewTexture(page);
    SDL_UpdateTexture(texture.get(), nullptr, unpacked.texels.data(), page.width * kBytesPerTexel);
    Touch(texture.get());
    textures_[unpacked.page] = std::move(texture);
}

// The old area, boss or language makes room for the new one, unless it is still shown or still to come.
void DrawListRenderer::MakeRoomFor(std::size_t page, const DrawList& list) {
    const int kind = list.pages[page].kind;
    if (kind == 0) return;
    for (std::size_t other = 0; other < textures_.size(); ++other) {
        if (other != page && list.pages[other].kind == kind && !IsShown(list, other) && !IsComing(list, other)) {
            textures_[other].reset();
        }
    }
}

bool DrawListRenderer::IsLoaded(std::size_t page) const {
    return page < textures_.size() && textures_[page] != nullptr;
}

DrawListRenderer::Texture DrawListRenderer::NewTexture(const AtlasPage& page) const {
    Texture texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height));
    CheckSdl(texture != nullptr, "There is no room for the pictures");
    CheckSdl(SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend()) == 0, "The pictures cannot be blended");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

DrawListRenderer::Texture DrawListRenderer::Load(const AtlasPage& page) const {
    Texture texture = NewTexture(page);
    PageFile reader(page.file);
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

// The driver finishes a texture only when something is first drawn with it. A triangle of no colour, which adds
// nothing to the frame, has it do that now rather than in the frame that shows the page.
void DrawListRenderer::Touch(SDL_Texture* texture) const {
    constexpr std::array<float, 6> kCorner{0, 0, 1, 0, 0, 1};
    constexpr std::array<SDL_Color, 3> kNoColour{};
    SDL_RenderGeometryRaw(renderer_, texture, kCorner.data(), 2 * sizeof(float), kNoColour.data(), sizeof(SDL_Color),
                          kCorner.data(), 2 * sizeof(float), 3, nullptr, 0, 0);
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
