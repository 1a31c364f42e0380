/*
 * Loads a typeface's picture and its table of glyphs, and answers lookups from that table. Named
 * builds a typeface through the shared assets, and the constructor reads the table, throwing if it
 * is cut short or a glyph points past the images. The lookups are binary searches, so they rely on
 * the order of the file's records: glyphs by character, kernings by left then right, and a glyph's
 * images by rising size.
 */
#include "engine/ui/Typeface.h"

#include <cstring>
#include <span>

#include "engine/data/Assets.h"

namespace engine {
namespace {

/// Takes `count` records off the front of `bytes`, if it has that many.
template <class T>
bool Take(std::string_view& bytes, std::size_t count, std::vector<T>& records) {
    // On failure neither `bytes` nor `records` has changed. The records are copied as raw memory,
    // so the file must match the layout of T.
    if (bytes.size() < count * sizeof(T)) return false;
    records.resize(count);
    if (count > 0) std::memcpy(records.data(), bytes.data(), count * sizeof(T));
    bytes.remove_prefix(count * sizeof(T));
    return true;
}

GlyphTable ReadGlyphTable(const std::string& file) {
    const std::string contents = Assets::ReadFile(file);
    std::string_view bytes = contents;
    std::vector<GlyphTable::Counts> counts;
    GlyphTable table;
    const auto hasItsImages = [&](const GlyphTable::Glyph& glyph) {
        return std::size_t{glyph.firstImage} + glyph.imageCount <= table.images.size();
    };
    // The order matters: the counts must be read before `counts[0]` is used, and the images before
    // the glyphs are checked against them.
    const bool whole = Take(bytes, 1, counts) && Take(bytes, counts[0].glyphs, table.glyphs) &&
                       Take(bytes, counts[0].images, table.images) && Take(bytes, counts[0].kernings, table.kernings) &&
                       std::ranges::all_of(table.glyphs, hasItsImages);
    if (!whole) throw AssetError(file + ": is not a whole table of glyphs");
    return table;
}

}  // namespace

const Typeface& Typeface::Named(const std::string& name) {
    return Assets::Shared<Typeface>(name, [&] { return Typeface(name); });
}

Typeface::Typeface(const std::string& name)
    : sheet_(Picture("fonts/" + name)), table_(ReadGlyphTable("fonts/" + name + ".glyphs")) {}

const Typeface::Glyph* Typeface::Find(char32_t character) const {
    // The search gives the first glyph not below the character, which may be a different one,
    // hence the comparison.
    const auto found = std::ranges::lower_bound(table_.glyphs, character, {}, &Glyph::character);
    return found != table_.glyphs.end() && found->character == character ? &*found : nullptr;
}

float Typeface::Kerning(char32_t left, char32_t right) const {
    const auto pairOf = [](const GlyphTable::Kerning& kerning) { return std::pair{kerning.left, kerning.right}; };
    const auto found = std::ranges::lower_bound(table_.kernings, std::pair{left, right}, {}, pairOf);
    return found != table_.kernings.end() && pairOf(*found) == std::pair{left, right} ? found->shift : 0;
}

// An enlarged image blurs and one shrunk below half its size shimmers, so the smallest that is large enough is best.
const GlyphTable::Image& Typeface::ImageFor(const Glyph& glyph, float pixelsPerEm) const {
    const auto images = std::span(table_.images).subspan(glyph.firstImage, glyph.imageCount);
    // With images of 16, 32 and 64 texels, 40 pixels an em takes the 64, and so does 100, as the
    // largest there is.
    const auto found = std::ranges::lower_bound(images, pixelsPerEm, {}, &GlyphTable::Image::texelsPerEm);
    return found != images.end() ? *found : images.back();
}

}  // namespace engine
