#include "content/screens/PauseScreen.h"

#include "content/screens/Widgets.h"
#include "game/core/GM.h"
#include "game/screens/Entrance.h"

namespace content {

void BuildPauseButton(GameObject& canvas) {
    GM& gm = *GM::instance;
    gm.GO_BTN_Pause =
        AddIconButton(canvas, "Pause", Plate::Navy, "pause", {{876, 460}, {92, 92}}, [&gm] { gm.PauseGame(); }).tf;
    gm.GO_BTN_Pause->SetActive(false);
}

void BuildPauseScreen(GameObject& canvas) {
    GM& gm = *GM::instance;
    GameObject& screen = AddScreen(canvas, "Paused");
    AddVeil(screen, 0.62f);
    // Above the fight band, so that the paused fight stays in view and no fighter wears the caption.
    GameObject& card = screen.AddChild("Card", {0, 250});
    card.Add<Entrance>(Vec2{}, 0.8f);
    AddImage(card, "glow", {{}, {760, 460}}, Palette::Gold.WithAlpha(0.3f));
    AddIconButton(card, "Resume", Plate::GoldSlab, "play", {{}, {340, 140}}, [&gm] { gm.ResumeGame(); });
    AddCaption(card, "Continue", {{0, -136}, {600, 70}}, {.size = 50, .heading = true, .spacing = 4});
    gm.GO_BTN_Resume = &screen;
}

}  // namespace content
