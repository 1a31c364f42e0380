/*
 * Builds the display seen during a fight and hands the parts that change to the code that drives
 * them. Each helper adds pictures or labels, then stores pointers to them in a component, in
 * CanvasList or in GM. Both CanvasList::instance and GM::instance must therefore be set before
 * BuildHud runs.
 */
#include "content/screens/Hud.h"

#include "content/screens/Widgets.h"
#include "game/core/GM.h"
#include "game/screens/BloodScreen.h"
#include "game/screens/CanvasList.h"
#include "game/screens/ChargingGageController.h"
#include "game/screens/ComboText.h"
#include "game/screens/HPcontroller.h"
#include "game/screens/HeroPortrait.h"
#include "game/screens/PopOnChange.h"

namespace content {
namespace {

constexpr Color kHealth = Color::Hex(0x3FDC8C);

void BuildBloodScreen(GameObject& canvas) {
    Image& veil = AddImage(canvas, "hud/blood", kWholeCanvas);
    veil.Object().Add<BloodScreen>().img = &veil;
    veil.Object().SetActive(false);
    GM::instance->GO_BloodScreen = veil.tf;
}

// Gauge can be any component with the fields IMG_HP_BG and IMG_HP. The ivory fill goes in first
// and so lies under the coloured one, and both run from the same side.
template <class Gauge>
void BuildGauge(GameObject& hud, Box box, Color color, Image::Fill from) {
    GameObject& bar = AddBar(hud, box);
    auto& gauge = bar.Add<Gauge>();
    gauge.IMG_HP_BG = &AddBarFill(bar, Palette::Ivory, from);
    gauge.IMG_HP = &AddBarFill(bar, color, from);
}

// Under the hit points: it fills with his strikes, and his swipe spends it.
void BuildChargeGauge(GameObject& hud) {
    GameObject& bar = AddBar(hud, {{-600, 432}, {400, 26}});
    auto& gauge = bar.Add<ChargingGageController>();
    gauge.TF_Gage = &bar;
    gauge.IMG_Fill = &AddBarFill(bar, Palette::Cyan);
    // The bar is 400 wide and ends 200 right of its middle, so the bolt, 40 wide at 224, spans 204
    // to 244 and clears the end by 4.
    AddImage(bar, "icons/bolt", {{224, 0}, {40, 40}}, Palette::Cyan);
    // Hidden by opacity and not switched off, so the object itself stays active.
    bar.opacity = 0;
}

void BuildPortrait(GameObject& object) {
    auto& portrait = object.Add<HeroPortrait>();
    AddDrawing(object, "Disc", "ui/hud/portrait");
    AddDrawing(object, "Shoulders", "ui/hud/portrait-shoulders");
    portrait.IMG_Cloak = &AddDrawing(object, "Cloak", "ui/hud/portrait-cloak");

    GameObject& head = object.AddChild("Head", {-1, 0});
    head.SetLocalScale(2.1f);
    AddDrawing(head, "Skull", "fighter/head", Palette::Ink);
    // Starts with the same picture as the skull and lies over it; the portrait gets pointers to
    // the helm and the cloak alone.
    portrait.IMG_Helm = &AddDrawing(head, "Helm", "fighter/head", kBlack);
    AddDrawing(head, "Eye", "fighter/eye", Palette::Gold);
}

void BuildScore(GameObject& hud) {
    Label& score = AddLabel(hud, {{0, 472}, {600, 110}}, {.size = 80, .heading = true, .outline = 6});
    score.Object().Add<PopOnChange>(score, 1.25f);
    CanvasList::instance->TXT_Score = &score;

    Label& notice = AddLabel(hud, {{0, 358}, {900, 50}},
                             {.size = 32, .color = Palette::Gold, .heading = true, .spacing = 2, .outline = 4});
    notice.Object().Add<PopOnChange>(notice, 1.5f);
    hud.Add<ComboText>().TXT_NewScore = &notice;
}

void BuildStageLabel(GameObject& tag) {
    AddPlate(tag, Plate::NavySlab, {{}, {128, 44}});
    AddImage(tag, "icons/flag", {{-26, 0}, {34, 34}}, Palette::Gold);
    Label& level = AddLabel(tag, {{19, 0}, {56, 44}}, {.size = 34, .color = Palette::Gold, .heading = true});
    // The component sits on the tag but is given the label inside it, while the score and the
    // notice carry theirs on the label itself.
    tag.Add<PopOnChange>(level, 1.9f);
    CanvasList::instance->TXT_Level = &level;
}

}  // namespace

void BuildHud(GameObject& canvas) {
    // Goes on the canvas before the Hud screen, so that the veil lies behind the bars.
    BuildBloodScreen(canvas);
    GameObject& hud = AddScreen(canvas, "Hud");
    CanvasList::instance->GO_Hud = &hud;
    BuildGauge<HPcontrollerForPlayer>(hud, {{-574, 477}, {504, 42}}, kHealth, Image::Fill::FromLeft);
    BuildGauge<HPcontrollerForEnemy>(hud, {{590, 481}, {424, 34}}, Palette::Red, Image::Fill::FromRight);
    BuildChargeGauge(hud);
    BuildPortrait(hud.AddChild("Portrait", {-870, 459}));
    BuildScore(hud);
    BuildStageLabel(hud.AddChild("Stage", {0, 408}));
}

}  // namespace content
