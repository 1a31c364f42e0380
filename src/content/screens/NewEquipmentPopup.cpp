/*
 * Builds the popup that presents a new piece of equipment over a dark veil. BuildShowcase makes
 * the animated prize and returns its icon, which BuildNewEquipmentPopup stores in a
 * ShowingTheNewEquip component together with the labels, the prompt and the button.
 */
#include "content/screens/NewEquipmentPopup.h"

#include "content/screens/Widgets.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/screens/ShowingTheNewEquip.h"

namespace content {
namespace {

// Neither light nor dark, because helms are white and one cloak is black.
constexpr Image::Gradient kBacking{Color::Hex(0x9AA6E8), Color::Hex(0x4A4F9E)};

Image& BuildShowcase(GameObject& showcase) {
    AddImage(showcase, "glow", {{}, {1300, 1100}}, Palette::Gold.WithAlpha(0.3f));
    AddImage(showcase, "rays", {{}, {1150, 1150}}, Palette::Gold.WithAlpha(0.75f)).tf->name = "Rays";
    AddImage(showcase, "ring-thin", {{}, {420, 420}}, Palette::Ivory).tf->name = "Wave";
    GameObject& prize = showcase.AddChild("Prize");
    AddImage(prize, "disc", {{}, {410, 410}}).gradient = kBacking;
    AddImage(prize, "ring-thin", {{}, {424, 424}}, Palette::Gold);
    // The animation is given by name alone; no pointers to Rays, Wave or Prize are passed. It runs
    // on real time, not on game time.
    showcase.Add<PropertyAnimator>("new-equipment").usesRealTime = true;
    // Added with no picture, since the equipment is not known while the screens are built.
    return AddIcon(prize, nullptr, {{}, {270, 270}});
}

}  // namespace

void BuildNewEquipmentPopup(GameObject& canvas) {
    GameObject& screen = AddScreen(canvas, "NewEquipment");
    auto& popup = screen.Add<ShowingTheNewEquip>();
    AddVeil(screen, 0.86f);
    popup.IMG_Equip = &BuildShowcase(screen.AddChild("Showcase", {0, 140}));
    popup.TXT_Name = &AddLabel(screen, {{0, -150}, {1500, 110}}, {.size = 76, .heading = true, .outline = 6});
    popup.TXT_Type = &AddLabel(screen, {{0, -230}, {900, 60}}, {.size = 42, .color = Palette::Gold, .spacing = 3});
    popup.GO_Prompt = &AddPrompt(screen, "Tap to Get", kPopupPrompt);
    // Added last and as large as the canvas, so it lies over the rest of the popup and takes a
    // press anywhere.
    popup.btn =
        &AddButton(screen, "NewEquipmentClose", kWholeCanvas, [&popup] { popup.BTN_TouchedShowingTheNewEquip(); });
}

}  // namespace content
