#pragma once

#include <span>
#include <string>

#include "engine/ui/RichText.h"
#include "engine/ui/TextStyle.h"

namespace engine {

/// A text broken into lines and set in a box.
class TextLayout {
public:
    struct Piece : RichCharacter {
        FoundGlyph found;
        /// In ems of the whole text: its width, and how it is kerned against the piece before it.
        float advance = 0;
        float kerning = 0;
        /// Its place on the baseline, and its own em, in canvas units.
        Vec2 pen;
        float size = 0;
    };

    /// Where an inline picture lies, in ems from its pen.
    static constexpr Rect kPictureBox{{0.02f, -0.16f}, {1.04f, 0.86f}};

    /// Does nothing if the last call had the same arguments. A side of the box that is 0 sets no limit.
    void Set(const std::string& text, const TextStyle& style, const Rect& box);

    std::span<const Piece> Pieces() const { return pieces_; }
    Vec2 Size() const { return extent_; }
    bool Fits() const { return fits_; }
    bool HasEveryGlyph() const { return hasEveryGlyph_; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
        /// Below the top of the text.
        float baseline;
    };

    void FindGlyphs();
    void BreakLines(float size);
    Line TakeLine(std::size_t begin, float size);
    void Place(float size);

    std::string text_;
    TextStyle style_;
    Rect box_;

    std::vector<RichCharacter> characters_;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
    Vec2 extent_;
    bool fits_ = true;
    bool hasEveryGlyph_ = true;
};

}  // namespace engine
