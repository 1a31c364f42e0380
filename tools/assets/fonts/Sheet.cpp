/*
 * Collects reduced glyph images and their metrics, then packs the images into one PNG and writes
 * the table that describes them. `bitmaps_` and `table_.images` grow together, so an index means
 * the same image in both. Glyphs are added first: only Write knows the final size of the sheet,
 * and so fills in each image's place on it before the table is saved.
 */
#include "Sheet.h"

#include <SDL_image.h>

#include <fstream>
#include <numeric>
#include <stdexcept>

namespace fonts {
namespace {

using engine::GlyphTable;
using engine::Vec2;

constexpr int kSheetWidth = 1016;

Vec2 Point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// An image ends in the middle of its clear margin, so that filtering never reaches its neighbours.
engine::Rect InsideMargin(const Bitmap& bitmap, SDL_Point bottomLeft) {
    // An image 10 wide at x 20 gives 20.5 to 29.5. Boxes around the pen and places on the sheet
    // are both cut this way, so they cover the same texels.
    const Vec2 first = Point(bottomLeft.x, bottomLeft.y) + Vec2{0.5f, 0.5f};
    return {first, first + Point(bitmap.width - 1, bitmap.height - 1)};
}

float InEms(int masterTexels) {
    return static_cast<float>(masterTexels) / kMasterEm;
}

template <class T>
std::uint32_t Count(const T& list) {
    return static_cast<std::uint32_t>(list.size());
}

template <class T>
void WriteRecords(std::ofstream& out, const std::vector<T>& records) {
    out.write(reinterpret_cast<const char*>(records.data()), static_cast<std::streamsize>(records.size() * sizeof(T)));
}

}  // namespace

void Sheet::AddGlyph(char32_t character, int advance, const Bitmap& master, std::span<const int> reductions) {
    // A glyph without ink gets no images, but keeps its advance.
    if (master.coverage.empty()) reductions = {};
    // Has to come before the images are added, as their count so far is the index of this glyph's
    // first one.
    table_.glyphs.push_back({character, InEms(advance), Count(table_.images), Count(reductions)});
    for (const int factor : reductions) {
        const Bitmap& small = bitmaps_.emplace_back(master.Reduced(factor));
        // With a factor of 8, a texel is 8 / 240 of an em, so the image has 30 texels to the em.
        const float texel = InEms(factor);
        const engine::Rect box = InsideMargin(small, {small.left, small.top - small.height});
        table_.images.push_back({1 / texel, {box.min * texel, box.max * texel}});
    }
}

void Sheet::AddKerning(char left, char right, int shift) {
    table_.kernings.push_back({static_cast<char32_t>(left), static_cast<char32_t>(right), InEms(shift)});
}

// Shelves, from the tallest image down. Neighbours share their clear margin.
std::vector<SDL_Point> Sheet::Pack() {
    std::vector<std::size_t> order(bitmaps_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return bitmaps_[i].height; });

    std::vector<SDL_Point> places(bitmaps_.size());
    SDL_Point next{};
    // The height starts at 1 so that the shared row can be taken off even before anything is
    // placed. After a shelf 12 high, the next starts at y 11.
    size_ = {kSheetWidth, 1};
    for (const std::size_t i : order) {
        if (next.x + bitmaps_[i].width > kSheetWidth) next = {0, size_.y - 1};
        places[i] = next;
        next.x += bitmaps_[i].width - 1;
        size_.y = std::max(size_.y, next.y + bitmaps_[i].height);
    }
    return places;
}

void Sheet::Write(const std::string& pictureFile, const std::string& tableFile) {
    const std::vector<SDL_Point> places = Pack();
    // Clear texels are white too, so that filtering at an edge does not darken the glyph.
    std::vector<SDL_Color> texels(size_.x * size_.y, {255, 255, 255, 0});
    const Vec2 size = Point(size_.x, size_.y);
    const auto across = [size](Vec2 texel) { return Vec2{texel.x / size.x, texel.y / size.y}; };
    for (std::size_t i = 0; i < bitmaps_.size(); ++i) {
        const Bitmap& bitmap = bitmaps_[i];
        const SDL_Point at = places[i];
        // Places count down from the top, but `uv` counts up from the bottom: on a sheet 100 high,
        // an image 12 high at y 11 has its bottom at 77.
        const engine::Rect box = InsideMargin(bitmap, {at.x, size_.y - at.y - bitmap.height});
        table_.images[i].uv = {across(box.min), across(box.max)};
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                texels[(at.y + y) * size_.x + at.x + x].a = bitmap.coverage[y * bitmap.width + x];
            }
        }
    }

    // The surface uses `texels` without copying them, so they must stay until it has been saved
    // and freed.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        texels.data(), size_.x, size_.y, 32, size_.x * static_cast<int>(sizeof(SDL_Color)), SDL_PIXELFORMAT_RGBA32);
    const bool saved = picture && IMG_SavePNG(picture, pictureFile.c_str()) == 0;
    SDL_FreeSurface(picture);
    if (!saved) throw std::runtime_error(pictureFile + ": " + IMG_GetError());
    WriteTable(tableFile);
}

void Sheet::WriteTable(const std::string& file) const {
    std::ofstream out(file, std::ios::binary);
    // Records are written just as they lie in memory, so a change to their fields or to this order
    // changes the format. The counts come first to tell where each list ends.
    WriteRecords<GlyphTable::Counts>(out, {{Count(table_.glyphs), Count(table_.images), Count(table_.kernings)}});
    WriteRecords(out, table_.glyphs);
    WriteRecords(out, table_.images);
    WriteRecords(out, table_.kernings);
    // A failed write leaves the stream in error, so this one check covers them all.
    if (!out.flush()) throw std::runtime_error(file + ": cannot be written");
}

}  // namespace fonts
