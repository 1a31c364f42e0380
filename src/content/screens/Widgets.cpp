/*
 * Makes the common pieces of the screens by building small functions on one another. AddBox gives
 * an object its place and size, AddPatch puts a plain image on it, and AddImage, AddIcon and the
 * sliced plates and bars add a picture to that. Labels and buttons start from AddBox too: a
 * caption is a label with a translated text, and the ready-made buttons are a bare button with a
 * plate and an icon or a caption over it. Later children stand over earlier ones, so the order of
 * the calls decides what covers what.
 */
#include "content/screens/Widgets.h"

#include "engine/animation/PropertyAnimator.h"
#include "game/screens/Entrance.h"
#include "game/screens/FontChanger.h"
#include "game/screens/OnlyTextChangeForLanguage.h"
#include "game/screens/PlayUISoundEffect.h"

namespace content {
namespace {

// The border is the strip at the edges that keeps its size while the middle stretches. With a y of
// 0, as for slabs and bars, only the left and right ends are kept.
struct SlicedPicture {
    std::string_view name;
    Vec2 border;
};

/// By `Plate`.
constexpr SlicedPicture kPlates[] = {{"plate", {26, 26}},    {"plate-gold", {26, 26}}, {"plate-white", {20, 20}},
                                     {"panel", {58, 58}},    {"slab", {24, 0}},        {"slab-gold", {24, 0}},
                                     {"slab-white", {24, 0}}};
constexpr SlicedPicture kBarFrame{"bar-frame", {16, 0}};
constexpr SlicedPicture kBarFill{"bar-fill", {16, 0}};

Image& AddSliced(GameObject& parent, const SlicedPicture& picture, Box box) {
    Image& image = AddImage(parent, picture.name, box);
    image.fit = Image::Fit::Slice;
    image.border = picture.border;
    return image;
}

// A plate that is not listed here gets dark lettering, so a new dark one has to be added to the
// test.
Color ColorOn(Plate plate) {
    return plate == Plate::Navy || plate == Plate::NavySlab || plate == Plate::Panel ? Palette::Ivory : Palette::Ink;
}

}  // namespace

// The RectTransform holds the size that AddBarFill later reads back, so a bar must come from here
// and not from a bare AddChild.
GameObject& AddBox(GameObject& parent, std::string name, Box box) {
    GameObject& object = parent.AddChild(std::move(name), box.centre);
    object.Add<RectTransform>(box.size);
    return object;
}

// Leaves the image without a picture; the veil uses it in this form.
Image& AddPatch(GameObject& parent, Box box, Color color) {
    auto& image = AddBox(parent, "Image", box).Add<Image>();
    image.color = color;
    return image;
}

Image& AddImage(GameObject& parent, std::string_view picture, Box box, Color color) {
    Image& image = AddPatch(parent, box, color);
    image.sprite = Picture("ui/" + std::string(picture));
    return image;
}

// The picture may be null when the game chooses it later, as for the next item on the title.
// KeepAspect then fits whatever comes into the same box.
Image& AddIcon(GameObject& parent, const Sprite* picture, Box box, Color color) {
    Image& image = AddPatch(parent, box, color);
    image.sprite = picture;
    image.fit = Image::Fit::KeepAspect;
    return image;
}

Image& AddDrawing(GameObject& parent, std::string name, std::string_view picture, Color color) {
    auto& image = parent.AddChild(std::move(name)).Add<Image>();
    image.sprite = Picture(picture);
    image.color = color;
    return image;
}

Image& AddTwinklingGem(GameObject& slot) {
    // The first gem only fills the place until the game chooses. The image is returned so that the
    // caller can change its picture.
    Image& gem = AddIcon(slot, Pictures("gems").front(), {{}, {1.2f, 1.2f}});
    gem.tf->name = "Gem";
    AddIcon(slot, Picture("effects/star"), {{0.22f, 0.25f}, {0.8f, 0.8f}}).tf->name = "Twinkle";
    slot.Add<PropertyAnimator>("twinkle").usesRealTime = true;
    return gem;
}

Image& AddPlate(GameObject& parent, Plate plate, Box box) {
    // The enum's value is the index into kPlates, so a new Plate needs its row at the same
    // position in the table.
    return AddSliced(parent, kPlates[static_cast<int>(plate)], box);
}

GameObject& AddBar(GameObject& parent, Box box) {
    return AddSliced(parent, kBarFrame, box).Object();
}

Image& AddBarFill(GameObject& bar, Color color, Image::Fill from) {
    const Vec2 frame = bar.Get<RectTransform>()->size;
    // An eighth of the frame's height is kept free on all sides: a frame of 240 by 24 has a rim of
    // 3 and a fill of 234 by 18.
    const float rim = frame.y / 8;
    Image& fill = AddSliced(bar, kBarFill, {{}, frame - Vec2{rim, rim} * 2});
    fill.color = color;
    fill.fill = from;
    fill.leaningFill = true;
    return fill;
}

Image& AddVeil(GameObject& parent, float alpha) {
    // White carries only the alpha here; the hue comes from the gradient below.
    Image& veil = AddPatch(parent, kWholeCanvas, kWhite.WithAlpha(alpha));
    veil.gradient = {Color::Hex(0x171A52), Palette::Ink};
    // Catches the pointer for whatever lies beneath, so a veil must be added before the controls
    // that belong on top of it.
    veil.raycastTarget = true;
    return veil;
}

Label& AddLabel(GameObject& parent, Box box, const Lettering& lettering) {
    auto& label = AddBox(parent, "Label", box).Add<Label>();
    label.color = lettering.color;
    label.outline = lettering.outline;
    label.style.size = lettering.size;
    label.style.align = lettering.align;
    // One flag sets both the weight and the lean, so headings and numbers cannot get one without
    // the other.
    label.style.weight = lettering.heading ? FontWeight::ExtraBold : FontWeight::Bold;
    label.style.leans = lettering.heading;
    label.style.characterSpacing = lettering.spacing;
    label.Object().Add<FontChanger>();
    return label;
}

Label& AddCaption(GameObject& parent, std::string_view english, Box box, const Lettering& lettering) {
    // The English text is put in before the translating component is added, so the component finds
    // its key whenever it first looks.
    Label& label = AddLabel(parent, box, lettering);
    label.text = english;
    label.Object().Add<OnlyTextChangeForLanguage>();
    return label;
}

Label& AddHeading(GameObject& parent, std::string_view english, Vec2 centre) {
    for (const float side : {-1.f, 1.f}) {
        // The scale of -1 mirrors the left rule. The rules reach from 300 to 500 on either side,
        // which leaves 20 beside a caption box that ends at 280.
        AddImage(parent, "rule", {centre + Vec2{side * 400, 0}, {200, 10}}, Palette::Gold).tf->SetLocalScale({side, 1});
    }
    return AddCaption(parent, english, {centre, {560, 90}}, {.size = 64, .heading = true, .spacing = 6});
}

GameObject& AddPrompt(GameObject& parent, std::string_view english, Vec2 centre) {
    const Lettering lettering{.size = 50, .color = Palette::Gold, .heading = true, .spacing = 3, .outline = 5};
    GameObject& prompt = AddCaption(parent, english, {centre, {900, 80}}, lettering).Object();
    prompt.Add<PropertyAnimator>("beckon").usesRealTime = true;
    // Switched off last, once the label and its animator are in place. The object is returned,
    // rather than the label, because switching it on is what the caller needs.
    prompt.SetActive(false);
    return prompt;
}

Button& AddButton(GameObject& parent, std::string name, Box box, std::function<void()> onClick) {
    GameObject& object = AddBox(parent, std::move(name), box);
    object.Add<PlayUISoundEffect>();
    // The object has no picture of its own, so a caller that adds none gets a control that works
    // but cannot be seen.
    return object.Add<Button>(std::move(onClick));
}

Button& AddIconButton(GameObject& parent, std::string name, Plate plate, std::string_view icon, Box box,
                      std::function<void()> onClick) {
    Button& button = AddButton(parent, std::move(name), box, std::move(onClick));
    AddPlate(button.Object(), plate, {{}, box.size});
    // Two thirds of the button, roughly: a button of 112 gives its icon a box of about 74.
    AddIcon(button.Object(), Picture("ui/icons/" + std::string(icon)), {{}, box.size * 0.66f}, ColorOn(plate));
    return button;
}

Button& AddTextButton(GameObject& parent, std::string name, Plate plate, std::string_view english, Box box,
                      std::function<void()> onClick) {
    Button& button = AddButton(parent, std::move(name), box, std::move(onClick));
    AddPlate(button.Object(), plate, {{}, box.size});
    // The lettering grows with the button: a height of 104 gives a size of about 48, in a box 28
    // narrower at either end and 8 at top and bottom.
    AddCaption(button.Object(), english, {{}, box.size - Vec2{56, 16}},
               {.size = box.size.y * 0.46f, .color = ColorOn(plate), .heading = true});
    return button;
}

GameObject& AddVideoButton(GameObject& parent, std::string name, Vec2 centre, std::function<void()> onClick,
                           Plate plate) {
    constexpr Vec2 kSize{500, 124};
    GameObject& button = AddButton(parent, std::move(name), {centre, kSize}, std::move(onClick)).Object();
    AddPlate(button, plate, {{}, kSize});
    // AddImage puts "ui/" in front, so the folder is part of the name here. The icon ends at -126,
    // and kVideoLabel begins at 48 - 160 = -112, so the label clears it.
    AddImage(button, "icons/video", {{-168, 0}, {84, 84}}, ColorOn(plate));
    return button;
}

Button& AddBackButton(GameObject& parent, std::string name, std::function<void()> onClick) {
    // The place is measured from the canvas's middle, so the parent must be centred there. The
    // button then stands 40 from the left edge and 32 from the top.
    return AddIconButton(parent, std::move(name), Plate::Navy, "back", {{-872, 460}, {96, 96}}, std::move(onClick));
}

GameObject& AddScreen(GameObject& canvas, std::string name) {
    GameObject& screen = AddBox(canvas, std::move(name), kWholeCanvas);
    screen.Add<Entrance>();
    // Contents can still be added while the screen is off, which is how the rating prompt is
    // filled.
    screen.SetActive(false);
    return screen;
}

}  // namespace content
