/*
 * Builds the pieces of the title screen and hands them to CanvasList, which has a slot for each
 * TitleProp. SetProp files an object in its slot and switches it off, so a prop stays hidden until
 * the game turns it on. Groups made by AddProp are filed first and filled afterwards, while the
 * badges, the quest rows and the tap button are filed once they are built. The records and the
 * pulses are left in CanvasList as pointers of their own. CanvasList and GM must have their
 * instances before BuildTitleProps runs.
 */
#include "content/screens/TitleProps.h"

#include "content/screens/QuestRows.h"
#include "content/screens/Rewards.h"
#include "content/screens/Widgets.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/core/GM.h"
#include "game/core/HiddenLevelController.h"
#include "game/screens/BadgeColumn.h"
#include "game/screens/CanvasList.h"
#include "game/screens/ConcentrationCircleForUI.h"
#include "game/screens/Entrance.h"
#include "game/screens/LanguageData.h"
#include "game/screens/ShowGemCountForTheNextItem.h"
#include "game/services/ServicesNotice.h"

namespace content {
namespace {

using Align = TextStyle::Align;

constexpr Vec2 kLogo{0, 306};
// Comes to y 306 - 158 = 148. The stars are placed from here, so moving the logo carries the
// subtitle and the stars along.
constexpr Vec2 kSubtitle = kLogo - Vec2{0, 158};
constexpr Vec2 kPrompt{0, -440};

// One row of the table in BuildBadges. The rows fill the fields by position, so a new field
// belongs at the end with a default, or all the rows have to change.
struct Badge {
    const char* control;
    TitleProp prop;
    Pulse pulse;
    Challenge challenge;
    std::string_view caption;
    Color face;
    std::string_view emblem;
    // The rows for the bracers and the boots leave this out and get white.
    Color emblemColor = kWhite;
};

// The enum's value is the index, so a second object filed under the same prop would replace the
// first. Even TitleProp::Always starts switched off.
void SetProp(TitleProp prop, GameObject& object) {
    CanvasList::instance->GO_PropsForTitle[static_cast<std::size_t>(prop)] = &object;
    object.SetActive(false);
}

// Adds an Entrance, which the badges and the tap button do without because they go straight to
// SetProp. The group comes back empty and switched off, for the caller to fill.
GameObject& AddProp(GameObject& parent, TitleProp prop, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<Entrance>();
    SetProp(prop, object);
    return object;
}

/// Added before the button's own pictures, so that it shines from behind them. Its rings close in on the outline of
/// what it circles, and never reach far past it: every badge of the column may pulse at once.
void AddPulse(GameObject& button, Pulse pulse, std::string_view outline, Box circled) {
    // Centred on what it circles rather than on the button: on a badge that is the hexagon, 30
    // above the button's middle.
    GameObject& object = button.AddChild("ConcentrationCircle", circled.centre);
    // Unseen until something raises the opacity, although the object itself stays switched on.
    object.opacity = 0;
    // AddImage names its pictures "Image", so the three are renamed to be told apart. The glow is
    // 1.7 times the outline's size: around the equip button, 140 by 132 becomes 238 by 224.4.
    AddImage(object, "glow", {{}, circled.size * 1.7f}, Palette::Gold).tf->name = "Glow";
    AddImage(object, outline, {{}, circled.size}, Palette::Gold).tf->name = "Outer";
    AddImage(object, outline, {{}, circled.size}, Palette::Ivory).tf->name = "Inner";
    auto& circle = object.Add<ConcentrationCircleForUI>();
    circle.at = &object.Add<PropertyAnimator>("concentration-circle");
    circle.at->usesRealTime = true;
    CanvasList::instance->SCRT_ConcentrationCircleForUI[static_cast<std::size_t>(pulse)] = &circle;
}

// The whole screen is the button, behind all the others. It turns on the prompt, which sinks where it stands.
void BuildTapToStart(GameObject& title) {
    GM& gm = *GM::instance;
    GameObject& button = AddButton(title, "TapToStart", {kPrompt, Canvas::kSize}, [] { GM::TapToStart(); }).Object();
    // The object stands at the prompt, 440 below the canvas's middle, so that the pictures and the
    // caption centre there. Moving the pivot by -440 / 1080 keeps its rectangle over the whole
    // canvas: from 0.5 the pivot becomes about 0.093, which puts 100 of the height below the
    // prompt and 980 above it, from -540 to 540.
    button.Get<RectTransform>()->pivot.y += kPrompt.y / Canvas::kSize.y;
    AddImage(button, "band", {{}, {860, 90}}, Palette::Ink.WithAlpha(0.55f));
    for (const float y : {-45.f, 45.f}) AddImage(button, "rule-double", {{0, y}, {720, 5}}, Palette::Gold);
    AddCaption(button, "TAP TO START", {{}, {600, 76}}, {.size = 52, .heading = true, .spacing = 6}).tf->name =
        "Prompt";
    button.Add<PropertyAnimator>("tap-to-start").usesRealTime = true;
    SetProp(TitleProp::TapToStart, button);
    gm.GO_TapToStart = &button;
}

void BuildLogo(GameObject& props) {
    GameObject& subtitle = AddPlate(props, Plate::WhiteSlab, {kSubtitle, {510, 62}}).Object();
    subtitle.Get<Image>()->color = Color::Hex(0x1A1040);
    AddCaption(subtitle, "THE ZORRIN", {{}, {460, 56}}, {.size = 42, .heading = true, .spacing = 16});
    GameObject& logo = props.AddChild("Logo", kLogo);
    // No box is given, so the size comes from the picture, and the scale below takes it down to 95
    // percent.
    logo.Add<Image>().sprite = Picture("ui/logo");
    logo.SetLocalScale(0.95f);

    // The logo is drawn in Latin letters, so other scripts get its reading above it.
    if (LanguageData::TXT("KOLVARIN") == "KOLVARIN") return;
    // Keep this last: the return above skips whatever follows it when the translation is the same
    // as its key.
    AddCaption(props, "KOLVARIN", {kLogo + Vec2{0, 138}, {500, 70}}, {.size = 50, .heading = true, .outline = 4});
}

void BuildRecords(GameObject& props) {
    CanvasList& hub = *CanvasList::instance;
    AddCaption(props, "HIGH SCORE", {{-758, 500}, {320, 36}},
               {.size = 25, .color = Palette::Gold, .align = Align::Left, .spacing = 3, .outline = 2});
    // The boxes differ in width, so their centres differ too, but the left edges agree: -758 - 160
    // for the caption and -738 - 180 for the score both give -918.
    hub.TXT_HighestScore =
        &AddLabel(props, {{-738, 452}, {360, 70}}, {.size = 60, .align = Align::Left, .heading = true, .outline = 3});
    AddIcon(props, Picture("ui/icons/trophy"), {{-902, 396}, {34, 34}}, Palette::Gold);
    hub.TXT_PlayerRank = &AddLabel(props, {{-736, 395}, {280, 36}}, {.size = 27, .align = Align::Left, .outline = 2});
    // Stands there until the game writes a rank.
    hub.TXT_PlayerRank->text = "-";
}

void BuildNextItem(GameObject& object) {
    constexpr Vec2 kSize{380, 114};
    // Sits on the holder rather than on the button, so switching GO_Button off leaves the
    // component's own object on.
    auto& widget = object.Add<ShowGemCountForTheNextItem>();
    GameObject& button = AddButton(object, "NextItem", {{}, kSize}, [&widget] { widget.PushedButton(); }).Object();
    widget.GO_Button = &button;
    AddPlate(button, Plate::Navy, {{}, kSize});
    widget.IMG_NextItemBG = &AddPlate(button, Plate::White, {{-132, 0}, {90, 90}});
    widget.IMG_NextItemBG->gradient = {Color::Hex(0xFFEBC8), Color::Hex(0xF4B096)};
    widget.IMG_NextItem = &AddIcon(widget.IMG_NextItemBG->Object(), nullptr, {{}, {72, 72}});
    widget.TXT_GemCountForTheNextItem =
        &AddLabel(button, {{50, 17}, {240, 50}}, {.size = 36, .align = Align::Left, .heading = true});
    widget.IMG_FillerForTheNextItem = &AddBarFill(AddBar(button, {{46, -26}, {240, 24}}), Color::Hex(0xFF5C9E));
}

void BuildPanelButtons(GameObject& props) {
    CanvasList& hub = *CanvasList::instance;
    constexpr Vec2 kEquipSize{140, 132};
    // Lower edges line up with the menu button's: -439 - 66 and -449 - 56 both give -505. Side by
    // side, the two leave a gap of 16, from 794 to 810.
    GameObject& equip =
        AddButton(props, "Equip", {{724, -439}, kEquipSize}, [&hub] { hub.Panel_Equip_Toggle(); }).Object();
    AddPulse(equip, Pulse::Equip, "frame", {{}, kEquipSize});
    AddPlate(equip, Plate::Gold, {{}, kEquipSize});
    AddIcon(equip, Picture("ui/icons/weapons"), {{}, {112, 112}});
    // `hub` is itself a reference, so the handlers refer to the CanvasList and not to a local
    // variable, and stay good after this function returns.
    AddIconButton(props, "Menu", Plate::Navy, "menu", {{866, -449}, {112, 112}}, [&hub] { hub.Panel_Menu_Toggle(); });
}

// A badge is a button and a prop of its own, so one challenge can be shown without the others.
void BuildBadge(GameObject& column, const Badge& badge) {
    constexpr Vec2 kHexagon{0, 30};
    // Copies the challenge, because the badge belongs to a table that is gone once BuildBadges
    // returns.
    const auto fight = [challenge = badge.challenge] { GM::instance->GoToTheHiddenBossStage(challenge); };
    constexpr Vec2 kHexagonSize{124, 140};
    GameObject& button = AddButton(column, badge.control, {{}, {210, 196}}, fight).Object();
    // The ring is 12 percent larger than the hexagon, about 139 by 157 against 124 by 140, so that
    // it shows around it.
    AddPulse(button, badge.pulse, "hexagon-ring", {kHexagon, kHexagonSize * 1.12f});
    AddImage(button, "hexagon", {kHexagon, kHexagonSize});
    // Shades from the face colour mixed 55 percent towards white to the colour itself. Being 24
    // narrower and 26 lower than the hexagon beneath, it leaves a rim 12 wide at the sides and 13
    // at top and bottom.
    AddImage(button, "hexagon-face", {kHexagon, {100, 114}}).gradient = {Lerp(badge.face, kWhite, 0.55f), badge.face};
    AddIcon(button, Picture(badge.emblem), {kHexagon + Vec2{0, 5}, {70, 70}}, badge.emblemColor);
    AddPlate(button, Plate::Navy, {{0, -52}, {214, 72}});
    AddCaption(button, badge.caption, {{0, -52}, {192, 62}}, {.size = 26});
    SetProp(badge.prop, button);
}

void BuildBadges(GameObject& column) {
    // These count from zero, so the folders must hold at least eleven helms, five bracers and
    // seven boots.
    constexpr int kShownHelm = 10;
    constexpr int kShownBracers = 4;
    constexpr int kShownBoots = 6;
    const Badge badges[] = {
        {"CloakChallenge", TitleProp::CloakChallenge, Pulse::Cloak, Challenge::Cloak, "New cloak challenge",
         Color::Hex(0xFFC53D), "gear/cloak", Palette::Red},
        {"HelmChallenge", TitleProp::HelmChallenge, Pulse::Helm, Challenge::Helm, "New helm challenge",
         Color::Hex(0xFF8A3D), Pictures("gear/helms")[kShownHelm]->name, Palette::Ink},
        {"BracersChallenge", TitleProp::BracersChallenge, Pulse::Bracers, Challenge::Bracers, "New bracers challenge",
         Color::Hex(0x2FB89A), Pictures("gear/bracers")[kShownBracers]->name},
        {"BootsChallenge", TitleProp::BootsChallenge, Pulse::Boots, Challenge::Boots, "New boots challenge",
         Color::Hex(0x4A8CF0), Pictures("gear/boots")[kShownBoots]->name},
        {"GemBossChallenge", TitleProp::GemBossChallenge, Pulse::GemBoss, Challenge::GemBoss, "Unknown enemy challenge",
         Color::Hex(0xFF4F9A), "ui/icons/question", Palette::Ink},
    };
    column.Add<BadgeColumn>(196.f, 770.f);
    // The badges are all built at the column's origin, so only the order of the table sets one
    // apart from the next here.
    for (const Badge& badge : badges) BuildBadge(column, badge);
}

/// Shows a newcomer where to begin.
void BuildFinger(GameObject& prop) {
    // Comes to (290, -430), near the right end of the prompt's caption, which reaches 300 from the
    // middle.
    prop.AddChild("Finger", kPrompt + Vec2{290, 10}).Add<Image>().sprite = Picture("ui/finger");
    prop.Add<PropertyAnimator>("title-finger").usesRealTime = true;
}

/// A mark of rank for whoever has won three cloaks.
void BuildStars(GameObject& prop) {
    // The dark star, 68 wide, goes in first and the gold one, 48 wide, over it, which leaves a
    // dark edge of 10 in the subtitle plate's colour. At 296 from the middle the dark star begins
    // at 262, just clear of the plate's end at 255.
    for (const float side : {-1.f, 1.f}) {
        const Vec2 centre = kSubtitle + Vec2{side * 296, 0};
        AddIcon(prop, Picture("ui/icons/star"), {centre, {68, 68}}, Color::Hex(0x1A1040));
        AddIcon(prop, Picture("ui/icons/star"), {centre, {48, 48}}, Palette::Gold);
    }
}

void BuildOfflineNotice(GameObject& prop) {
    constexpr Vec2 kCentre{0, -328};
    // The alpha is set on the plate alone, so the stage shows through it while the text stays
    // solid.
    AddPlate(prop, Plate::Navy, {kCentre, {720, 104}}).color = kWhite.WithAlpha(0.88f);
    // The whole text is the key of its translation, line breaks and brackets included, so changing
    // a single character here calls for the same change in the translations.
    AddCaption(
        prop,
        "These options are disabled.\n<Double Reward, Resurrection and Rank>\nPlease check your network connection.",
        {kCentre, {680, 92}}, {.size = 26});
}

/// Where the offline notice stands, which it never shows with, but roomier: it names files and folders.
void BuildServicesNotice(GameObject& prop) {
    constexpr Box kPlate{{0, -318}, {1160, 128}};
    Image& plate = AddPlate(prop, Plate::Navy, kPlate);
    plate.color = kWhite.WithAlpha(0.88f);
    Label& label = AddLabel(prop, {kPlate.centre, kPlate.size - Vec2{60, 16}}, {.size = 25});
    // Keeps a bracket in a file's name from being read as a tag.
    label.style.readsTags = false;
    auto& notice = prop.Add<ServicesNotice>();
    notice.TXT_Notice = &label;
    notice.TF_Plate = plate.Object().Get<RectTransform>();
}

}  // namespace

void BuildTitleProps(GameObject& canvas) {
    GameObject& title = canvas.AddChild("Title");
    BuildTapToStart(title);

    GameObject& props = AddProp(title, TitleProp::Always, "Props");
    BuildLogo(props);
    BuildRecords(props);
    BuildNextItem(props.AddChild("NextItemWidget", {-732, -448}));
    BuildPanelButtons(props);

    // The rows come back as a finished object, so they are filed directly instead of through
    // AddProp.
    SetProp(TitleProp::Quests, BuildQuestRows(title));
    BuildFinger(AddProp(title, TitleProp::BeforeQuests, "Newcomer"));
    BuildFreeGem(canvas, AddProp(title, TitleProp::AfterFirstGame, "AfterFirstGame"));
    BuildStars(AddProp(title, TitleProp::AfterThirdCloak, "Stars"));
    BuildOfflineNotice(AddProp(title, TitleProp::OfflineNotice, "OfflineNotice"));
    BuildServicesNotice(AddProp(title, TitleProp::ServicesNotice, "ServicesNotice"));
    // The column itself is not a prop and stays switched on; the badges inside it are switched one
    // by one.
    BuildBadges(title.AddChild("Badges", {822, 404}));
}

}  // namespace content
