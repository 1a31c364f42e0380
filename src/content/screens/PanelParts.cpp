/*
 * Assembles the parts that panels share, from the backdrop with its way out to the windows and
 * buttons of a carousel. For a carousel the order is fixed: AddCarouselWindow returns the content
 * object, the caller puts a Carousel on it, and LinkToItsWindow then joins the two. After that,
 * drags of the window and presses on the pans both reach the same Carousel.
 */
#include "content/screens/PanelParts.h"

#include "game/core/data/Sprites.h"
#include "game/screens/Entrance.h"

namespace content {

GameObject& AddPanel(GameObject& canvas, const std::string& name, std::function<void()> close) {
    GameObject& panel = AddScreen(canvas, name);
    AddVeil(panel, 0.93f).gradient = {Color::Hex(0x141845), Color::Hex(0x292C72)};
    AddImage(panel, "glow", {{0, -40}, {2100, 1300}}, Color::Hex(0x7A62E0).WithAlpha(0.3f));
    AddBackButton(panel, name + "Back", std::move(close));
    return panel;
}

GameObject& AddSliding(GameObject& parent, std::string name, Vec2 position, Vec2 from) {
    GameObject& object = parent.AddChild(std::move(name), position);
    object.Add<Entrance>(from);
    return object;
}

Image& AddSquare(GameObject& parent, std::string_view picture, float size, Color color) {
    Image& square = AddImage(parent, picture, {{}, {size, size}}, color);
    square.fit = Image::Fit::Slice;
    // Slicing leaves 36 units at each edge unstretched, so the cut corners keep their shape as the
    // size grows.
    square.border = {36, 36};
    return square;
}

GameObject& AddCarouselWindow(GameObject& panel, Box window, ScrollView::Axis axis) {
    auto& view = AddBox(panel, "Window", window).Add<ScrollView>();
    view.axis = axis;
    view.ends = ScrollView::Ends::Centres;
    view.content = &view.Object().AddChild("Content").Add<RectTransform>();
    return view.content->Object();
}

void LinkToItsWindow(Carousel& carousel) {
    // The next line uses the result directly, so the carousel must already be below a ScrollView.
    carousel.scrollView = carousel.tf->GetInParents<ScrollView>();
    carousel.scrollView->onDrag = [&carousel](bool scroll) { carousel.Scrolling(scroll); };
}

GameObject& AddPan(Carousel& carousel, std::string_view name, float size) {
    // The index is the number of children so far, so the pans must be the only children and be
    // added in order: with two present, the next one is pan 2.
    const int index = static_cast<int>(carousel.tf->Children().size());
    Button& pan = AddButton(carousel.Object(), std::string(name) + std::to_string(index), {{}, {size, size}},
                            [&carousel, index] { carousel.PressPan(index); });
    // Every drag begins as a press, which must not make the pan flinch.
    pan.pressedScale = 0.98f;
    pan.pressedBrightness = 0.9f;
    return pan.Object();
}

PickOrLockButton AddPickOrLockButton(GameObject& parent, std::string name, const Sprite* icon, Vec2 centre,
                                     Carousel& carousel) {
    constexpr Vec2 kSize{320, 112};
    GameObject& button =
        AddButton(parent, std::move(name), {centre, kSize}, [&carousel] { carousel.Choose(); }).Object();
    const auto addFace = [&](Plate plate, const Sprite* picture, Color color) {
        GameObject& face = AddPlate(button, plate, {{}, kSize}).Object();
        AddIcon(face, picture, {{0, 3}, {72, 72}}, color);
        return &face;
    };
    // Braces evaluate from left to right, so the lock face is added second and lies over the
    // other. Both fill the whole button and share its handler, so a press calls Choose whichever
    // face shows.
    return {addFace(Plate::GoldSlab, icon, Palette::Ink),
            addFace(Plate::NavySlab, Sprites::instance->etcSpriteList[Sprites::Etc::Lock], Palette::Slate)};
}

}  // namespace content
