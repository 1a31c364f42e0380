/*
 * Turns shapes in world units into triangles in pixels, batched by page and clip. The drawing
 * calls all end in `DrawShape`, which drops what cannot be seen, picks a copy of the picture and
 * appends to the current batch. Each frame needs `Begin` first and then `LookAt`, which divides
 * the stored screen size by the view and sets the clip that culling and batching read.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Room for the busiest frame, so that the list never grows during play. Memory that is not written to costs nothing.
constexpr std::size_t kUsualVertices = 1 << 18;
constexpr std::size_t kUsualBatches = 256;
constexpr std::size_t kUsualClips = 8;

// Filtering reads two texels each way, so beyond that many to a pixel, thin lines break up.
constexpr float kMostTexelsPerPixel = 1.8f;

std::array<std::uint8_t, 4> Premultiplied(Color color, Blend blend) {
    const float alpha = Clamp01(color.a) * 255;
    const auto byte = [alpha](float channel) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * alpha));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

}  // namespace

void Painter::Begin(Vec2 screenSize) {
    // Only the first frame sets up the pages and the room. Clearing keeps the capacity, so later
    // frames reuse the same memory.
    if (list_.pages.empty()) {
        list_.pages = Atlas::Get().Pages();
        list_.vertices.reserve(kUsualVertices);
        list_.batches.reserve(kUsualBatches);
        clips_.reserve(kUsualClips);
        list_.coming.reserve(list_.pages.size());
    }
    list_.vertices.clear();
    list_.batches.clear();
    list_.coming.clear();
    screenSize_ = screenSize;
}

void Painter::LookAt(const Rect& view) {
    view_ = view;
    pixelsPerUnit_ = {screenSize_.x / view.Size().x, screenSize_.y / view.Size().y};
    // This also drops every clip pushed before, so clips have to be pushed after the view is set.
    clips_.assign(1, view);
}

void Painter::Draw(const Sprite& sprite, const Affine& placement, Color color, Blend blend) {
    DrawPart(sprite, {{0, 0}, {1, 1}}, sprite.bounds, placement, color, blend);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& part, const Rect& target, const Affine& placement, Color color,
                       Blend blend) {
    // The corners run around the rectangle in order, so that a fan cuts it into two triangles
    // along its diagonal.
    const std::array<Vertex, 4> corners{{
        {placement.Point(target.min), part.min, color},
        {placement.Point({target.max.x, target.min.y}), {part.max.x, part.min.y}, color},
        {placement.Point(target.max), part.max, color},
        {placement.Point({target.min.x, target.max.y}), {part.min.x, part.max.y}, color},
    }};
    DrawFan(&sprite, corners, blend);
}

void Painter::DrawStrip(const Sprite* sprite, std::span<const Vertex> vertices, Blend blend) {
    DrawShape(Shape::Strip, sprite, vertices, blend);
}

void Painter::DrawFan(const Sprite* sprite, std::span<const Vertex> vertices, Blend blend) {
    DrawShape(Shape::Fan, sprite, vertices, blend);
}

void Painter::Foresee(std::size_t page) {
    if (list_.pages[page].kind != 0 && std::ranges::find(list_.coming, page) == list_.coming.end()) {
        list_.coming.push_back(page);
    }
}

void Painter::PushClip(const Rect& clip) {
    // Clamping to the current clip means that a nested clip can never show more than the one
    // around it. One that lies wholly outside shrinks to no area at the edge.
    const Rect outer = View();
    const auto inside = [&](Vec2 point) {
        return Vec2{std::clamp(point.x, outer.min.x, outer.max.x), std::clamp(point.y, outer.min.y, outer.max.y)};
    };
    clips_.push_back({inside(clip.min), inside(clip.max)});
}

void Painter::PopClip() {
    // The first entry is the view itself and has to stay, because `View` reads the last one
    // without a check.
    clips_.pop_back();
}

void Painter::DrawShape(Shape shape, const Sprite* sprite, std::span<const Vertex> vertices, Blend blend) {
    if (vertices.size() < 3) return;
    // What is out of sight now, such as a boss about to come in, is likely to be seen soon.
    if (!CanBeSeen(vertices)) {
        if (sprite) Foresee(sprite->copies.front().page);
        return;
    }

    const Sprite::Copy copy = sprite ? SharpestCopy(*sprite, vertices) : PlainColor();
    const auto finished = [&](const Vertex& vertex) {
        // Beyond its own edges lie other pictures.
        const Vec2 across{Clamp01(vertex.uv.x) * copy.extent.x, Clamp01(vertex.uv.y) * copy.extent.y};
        return DrawList::Vertex{ToPixels(vertex.position), copy.origin + across, Premultiplied(vertex.color, blend)};
    };

    // This must come before the vertices are added, since a new batch starts at the list's present
    // end. Four vertices make two triangles and so add six.
    BatchFor(copy.page).vertexCount += 3 * (vertices.size() - 2);
    DrawList::Vertex first = finished(vertices[0]);
    DrawList::Vertex second = finished(vertices[1]);
    for (const Vertex& vertex : vertices.subspan(2)) {
        const DrawList::Vertex third = finished(vertex);
        list_.vertices.insert(list_.vertices.end(), {first, second, third});
        // Vertices 0 to 3 give the triangles 0 1 2 and 1 2 3 in a strip, but 0 1 2 and 0 2 3 in a
        // fan.
        if (shape == Shape::Strip) first = second;
        second = third;
    }
}

bool Painter::CanBeSeen(std::span<const Vertex> vertices) const {
    Rect box{vertices[0].position, vertices[0].position};
    float alpha = 0;
    for (const Vertex& vertex : vertices) {
        box.min = {std::min(box.min.x, vertex.position.x), std::min(box.min.y, vertex.position.y)};
        box.max = {std::max(box.max.x, vertex.position.x), std::max(box.max.y, vertex.position.y)};
        alpha = std::max(alpha, vertex.color.a);
    }
    // The box is upright, so a slanted shape may pass without touching the view, but one that does
    // reach into it is not lost. At an alpha of 0 even additive paint adds nothing, as its colour
    // is multiplied by it.
    return alpha > 0 && box.Overlaps(View());
}

// The first triangle stands for the shape, and the direction that is squeezed least decides.
const Sprite::Copy& Painter::SharpestCopy(const Sprite& sprite, std::span<const Vertex> vertices) const {
    // Both map the same two sides of the triangle, one to the picture and one to the world. Going
    // back through the first and on through the second shows how long a full width or height of
    // the picture is on the screen.
    const Affine onPicture{vertices[1].uv - vertices[0].uv, vertices[2].uv - vertices[0].uv};
    const Affine onScreen{vertices[1].position - vertices[0].position, vertices[2].position - vertices[0].position};
    const auto pixelsAlong = [&](Vec2 side) {
        return onScreen.Direction(onPicture.InversePoint(side)).Length() * pixelsPerUnit_.y;
    };
    // Texture coordinates on one line have no inverse, so the full size is taken before any length
    // is measured.
    if (sprite.copies.size() == 1 || Cross(onPicture.xAxis, onPicture.yAxis) == 0) return sprite.copies.front();

    // A picture shown 100 pixels wide may use up to 180 texels. Of copies 400, 200 and 100 wide,
    // the width then picks the last, unless the height already accepts a larger one.
    const Vec2 most = Vec2{pixelsAlong({1, 0}), pixelsAlong({0, 1})} * kMostTexelsPerPixel;
    for (const Sprite::Copy& copy : sprite.copies) {
        if (copy.texels.x <= most.x || copy.texels.y <= most.y) return copy;
    }
    return sprite.copies.back();
}

// The extent stays zero, so every vertex lands on the white texel whatever its `uv`. Taking the
// last batch's page lets plain shapes join that batch if the clip is the same.
Sprite::Copy Painter::PlainColor() const {
    const std::size_t page = list_.batches.empty() ? 0 : list_.batches.back().page;
    return {.page = page, .origin = list_.pages[page].white};
}

DrawList::Batch& Painter::BatchFor(std::size_t page) {
    const Vec2 low = ToPixels(View().min);
    const Vec2 high = ToPixels(View().max);
    const Rect clip{{std::round(low.x), std::round(high.y)}, {std::round(high.x), std::round(low.y)}};
    auto& batches = list_.batches;
    // Only the last batch may grow. Adding to an earlier one would paint the shape beneath what
    // was drawn in between.
    if (batches.empty() || batches.back().page != page || batches.back().clip != clip) {
        batches.push_back({.page = page, .clip = clip, .firstVertex = list_.vertices.size()});
    }
    return batches.back();
}

Vec2 Painter::ToPixels(Vec2 point) const {
    return {(point.x - view_.min.x) * pixelsPerUnit_.x, (view_.max.y - point.y) * pixelsPerUnit_.y};
}

}  // namespace engine
