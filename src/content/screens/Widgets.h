#pragma once

// The pieces that every screen is made of, so that all of them look and answer alike.
// The canvas is 1920 by 1080, with its origin in the middle and y up.

#include "content/Building.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Palette.h"

namespace content {

/// Where a piece stands in its parent, and its size.
struct Box {
    Vec2 centre;
    Vec2 size;
};

inline constexpr Box kWholeCanvas{{}, Canvas::kSize};

GameObject& AddBox(GameObject& parent, std::string name, Box box);

// Pictures

/// A picture under assets/art/ui, stretched over the box.
Image& AddImage(GameObject& parent, std::string_view picture, Box box, Color color = kWhite);
/// Any picture, as large as fits in the box.
Image& AddIcon(GameObject& parent, const Sprite* picture, Box box, Color color = kWhite);
Image& AddPatch(GameObject& parent, Box box, Color color);
/// Any picture, with the size and pivot of its drawing.
Image& AddDrawing(GameObject& parent, std::string name, std::string_view picture, Color color = kWhite);
/// Makes `slot` a gem one unit wide, which twinkles when it is switched on. The game chooses the picture.
Image& AddTwinklingGem(GameObject& slot);

/// Plates have two corners cut, and slabs lean. Gold marks what to press.
enum class Plate { Navy, Gold, White, Panel, NavySlab, GoldSlab, WhiteSlab };
Image& AddPlate(GameObject& parent, Plate plate, Box box);

/// A leaning bar's frame. Its fills are added to it, from back to front.
GameObject& AddBar(GameObject& parent, Box box);
Image& AddBarFill(GameObject& bar, Color color, Image::Fill from = Image::Fill::FromLeft);

/// Dims all that lies behind it, and keeps the pointer from it.
Image& AddVeil(GameObject& parent, float alpha = 0.78f);

// Texts

struct Lettering {
    float size = 32;
    Color color = Palette::Ivory;
    TextStyle::Align align = TextStyle::Align::Centre;
    /// Headings and numbers are heavy, and lean.
    bool heading = false;
    float spacing = 0;
    /// For a text that stands on the stage rather than on a plate.
    float outline = 0;
};

/// A label that the game writes.
Label& AddLabel(GameObject& parent, Box box, const Lettering& lettering);
/// A label with a fixed text, which is a key of the translation.
Label& AddCaption(GameObject& parent, std::string_view english, Box box, const Lettering& lettering);
/// A screen's heading between two gold rules.
Label& AddHeading(GameObject& parent, std::string_view english, Vec2 centre);
/// A line that asks for a tap. It is hidden until the game switches it on.
GameObject& AddPrompt(GameObject& parent, std::string_view english, Vec2 centre);
/// Where a popup asks for its tap.
inline constexpr Vec2 kPopupPrompt{0, -330};

// Controls. The name is the one by which the driver presses it.

/// A bare control, which clicks; what it looks like is added to its object.
Button& AddButton(GameObject& parent, std::string name, Box box, std::function<void()> onClick);
/// `icon` is a picture under assets/art/ui/icons.
Button& AddIconButton(GameObject& parent, std::string name, Plate plate, std::string_view icon, Box box,
                      std::function<void()> onClick);
Button& AddTextButton(GameObject& parent, std::string name, Plate plate, std::string_view english, Box box,
                      std::function<void()> onClick);
/// A button with the video icon, gold unless it is an offer beside the way on. Its label is added to it, in
/// `kVideoLabel`.
GameObject& AddVideoButton(GameObject& parent, std::string name, Vec2 centre, std::function<void()> onClick,
                           Plate plate = Plate::GoldSlab);
inline constexpr Box kVideoLabel{{48, 0}, {320, 108}};
inline constexpr Lettering kVideoLettering{.size = 46, .color = Palette::Ink, .heading = true};
/// The arrow in the top left corner that closes a panel.
Button& AddBackButton(GameObject& parent, std::string name, std::function<void()> onClick);

/// A screen that is hidden until the game switches it on, and then fades in.
GameObject& AddScreen(GameObject& canvas, std::string name);

}  // namespace content
