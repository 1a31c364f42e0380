#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/ui/GlyphTable.h"

namespace engine {

/// The glyphs of one typeface, which the build has drawn at several sizes onto one picture.
class Typeface {
public:
    using Glyph = GlyphTable::Glyph;

    static const Typeface& Named(const std::string& name);

    const Sprite* Sheet() const { return sheet_; }
    const Glyph* Find(char32_t character) const;
    /// In ems.
    float Kerning(char32_t left, char32_t right) const;
    /// The image that is sharpest at a size on the screen. The glyph must have one.
    const GlyphTable::Image& ImageFor(const Glyph& glyph, float pixelsPerEm) const;

private:
    explicit Typeface(const std::string& name);

    const Sprite* sheet_;
    GlyphTable table_;
};

}  // namespace engine
