#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// Text in the box of its object's `RectTransform`. Without one it is aligned on the object's position, and is
/// neither wrapped nor shrunk.
///
/// The text is UTF-8 and may hold line breaks and tags: <color=#RRGGBB>..</color>, <size=70%>..</size>, and
/// <sprite=N>, which shows the picture "ui/inline/N". Anything else in angle brackets is shown as it stands.
class Label : public Graphic {
public:
    std::string text;
    TextStyle style;

    /// The width of the rim around the letters, in canvas units.
    float outline = 0;
    Color outlineColor = Color::Hex(0x0D0E1F);

    /// Whether all of the text lies inside the box, at `style.smallestSize` or more.
    bool Fits() const { return Layout().Fits(); }
    bool HasEveryGlyph() const { return Layout().HasEveryGlyph(); }
    /// The room that the text takes, for a plate that grows with it.
    Vec2 TextSize() const { return Layout().Size(); }

    void Draw(Painter& painter, const Affine& placement, Color tint) const override;

private:
    /// Text is laid out only when it is drawn or asked about, and again only when something has changed.
    const TextLayout& Layout() const;

    mutable TextLayout layout_;
};

}  // namespace engine
