#include "engine/ui/TextLayout.h"

#include <limits>

namespace engine {
namespace {

// A line is one em high, and its baseline lies so that capitals and digits are in the middle of that.
constexpr float kAscent = 0.84f;
constexpr float kPictureAdvance = 1.12f;
constexpr float kShrinkStep = 0.95f;
constexpr float kRoundingSlack = 0.01f;

float Limit(float side) {
    return side > 0 ? side + kRoundingSlack : std::numeric_limits<float>::max();
}

/// How much of the spare room lies before the text. Both kinds of alignment run start, middle, end.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void TextLayout::Set(const std::string& text, const TextStyle& style, const Rect& box) {
    if (text == text_ && style == style_ && box == box_) return;
    text_ = text;
    style_ = style;
    box_ = box;

    FindGlyphs();
    float size = style_.size;
    BreakLines(size);
    while (!fits_ && size > std::max(style_.smallestSize, 1.f)) {
        size = std::max(size * kShrinkStep, style_.smallestSize);
        BreakLines(size);
    }
    Place(size);
}

void TextLayout::FindGlyphs() {
    ParseRichText(text_, characters_, style_.readsTags);
    pieces_.clear();
    hasEveryGlyph_ = true;
    const float spacing = style_.characterSpacing / style_.size;
    char32_t before = 0;
    for (const RichCharacter& character : characters_) {
        Piece& piece = pieces_.emplace_back(Piece{character});
        piece.kerning = spacing;
        if (piece.picture) {
            piece.advance = kPictureAdvance * piece.scale;
        } else if (piece.found = FindGlyph(piece.code, style_.font, style_.weight); piece.found.glyph) {
            piece.advance = piece.found.glyph->advance * piece.scale;
            piece.kerning += piece.found.face->Kerning(before, piece.code) * piece.scale;
        } else if (piece.code != '\n') {
            hasEveryGlyph_ = false;
            // A mark, rather than nothing: a name of letters that no sheet has would otherwise read as empty.
            piece.found = FindGlyph(GlyphTable::kNoGlyph, style_.font, style_.weight);
            if (piece.found.glyph) piece.advance = piece.found.glyph->advance * piece.scale;
        }
        before = piece.code;
    }
}

void TextLayout::BreakLines(float size) {
    lines_.clear();
    extent_ = {};
    fits_ = true;
    for (std::size_t begin = 0; begin < pieces_.size(); begin = lines_.back().end) {
        Line line = TakeLine(begin, size);
        const auto pieces = Pieces().subspan(line.begin, line.end - line.begin);
        const float height = std::ranges::max(pieces, {}, &Piece::scale).scale * size;
        if (!lines_.empty()) extent_.y += (style_.lineSpacing - 1) * size;
        line.baseline = extent_.y + kAscent * height;
        extent_ = {std::max(extent_.x, line.width), extent_.y + height};
        lines_.push_back(line);
    }
    if (extent_.x > Limit(box_.Size().x) || extent_.y > Limit(box_.Size().y)) fits_ = false;
}

TextLayout::Line TextLayout::TakeLine(std::size_t begin, float size) {
    const float limit = Limit(style_.wraps ? box_.Size().x : 0);
    Line line{.begin = begin, .end = begin};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.end < pieces_.size(); ++line.end) {
        const Piece& piece = pieces_[line.end];
        if (piece.code == '\n') return {begin, line.end + 1, line.width};

        const bool first = line.end == begin;
        pen += (piece.advance + (first ? 0 : piece.kerning)) * size;
        // Spaces at the end of a line take no room.
        if (piece.code == ' ') continue;

        if (!first && MayBreakBetween(pieces_[line.end - 1].code, piece.code)) atLastBreak = line;
        if (!first && pen > limit) {
            // A word is cut in two only when shrinking has not helped.
            if (!atLastBreak) fits_ = false;
            return atLastBreak.value_or(line);
        }
        line.width = pen;
    }
    return line;
}

void TextLayout::Place(float size) {
    const float top = box_.max.y - (box_.Size().y - extent_.y) * ShareBefore(style_.verticalAlign);
    for (const Line& line : lines_) {
        Vec2 pen{box_.min.x + (box_.Size().x - line.width) * ShareBefore(style_.align), top - line.baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Piece& piece = pieces_[i];
            if (i > line.begin) pen.x += piece.kerning * size;
            piece.pen = pen;
            piece.size = piece.scale * size;
            pen.x += piece.advance * size;
        }
    }
}

}  // namespace engine
