/*
 * Builds the equipment panel around one SnapScroller. The tabs tell it which kind to show, the
 * column holds its pans, and the card shows the selected item. The pans serve every kind in turn,
 * so they are built without pictures, and whatever changes is stored in the scroller's fields. The
 * buttons that the hub has to reach are stored in CanvasList, whose instance must exist first.
 */
#include "content/screens/EquipPanel.h"

#include "content/screens/PanelParts.h"
#include "game/screens/CanvasList.h"
#include "game/screens/SnapScroller.h"
#include "game/services/TimeReward.h"

namespace content {
namespace {

// Shared by the dark strip, the glow and the carousel window, which have to stay in line.
constexpr float kColumnX = -290;
constexpr float kPanSize = 200;
constexpr float kTabSize = 144;
// Twenty units more than a tab's size, which is the gap between two tabs.
constexpr float kTabPitch = 164;
/// The tab picture reaches past the square for its glow: 160 units of it span the 128 of the square.
constexpr float kTabPictureSize = kTabSize * 160 / 128;

struct Tab {
    const char* name;
    /// The item that stands for its kind.
    int emblem;
};

/// By `EquipKind`.
constexpr Tab kTabs[] = {{"WeaponTab", 25}, {"HelmTab", 10}, {"BracersTab", 4}, {"BootsTab", 6}, {"CloakTab", 10}};

/// A light square in a dark rim, on which black helms and dark cloaks can be seen. Its tint tells the item's tier.
Image& AddBacking(GameObject& parent, float size) {
    // The light square is 8 units smaller, so 4 units of dark rim show on each side: 192 inside
    // 200 for a pan.
    AddSquare(parent, "square", size, Palette::Ink);
    Image& backing = AddSquare(parent, "square", size - 8, kWhite);
    backing.gradient = {kWhite, Color::Hex(0xC9CDE2)};
    return backing;
}

// The dark rim is the parent of the disc and the icon, so switching the returned object switches
// the whole mark.
GameObject& AddCornerMark(GameObject& pan, std::string_view icon, Vec2 corner, Color disc, Color color) {
    GameObject& mark = AddImage(pan, "disc", {corner, {54, 54}}, Palette::Ink).Object();
    AddImage(mark, "disc", {{}, {46, 46}}, disc);
    AddIcon(mark, Picture(icon), {{}, {34, 34}}, color);
    return mark;
}

void BuildPan(GameObject& object, SnapScroller::Pan& pan) {
    pan.IMG_Backing = &AddBacking(object, kPanSize);
    pan.IMG_Item = &AddIcon(object, nullptr, {{}, {150, 150}});
    // The lock and the check mark share this corner, so only one of them may show at a time. At 82
    // with a radius of 27 the mark reaches 109, which is 9 past the pan's edge.
    pan.GO_Lock = &AddCornerMark(object, "ui/icons/lock", {82, -78}, Palette::Navy, Palette::Ivory);
    pan.GO_Worn = &AddCornerMark(object, "ui/icons/check", {82, -78}, Palette::Gold, Palette::Ink);
}

void BuildTabs(GameObject& tabs, SnapScroller& scroller) {
    for (int index = 0; index < kEquipKindCount; ++index) {
        // Captured by value below, because the loop's variables are gone by the time a tab is
        // pressed.
        const EquipKind kind{index};
        // The 2 is the middle index of five tabs: the first lies at 2 * 164 = 328, the third at 0
        // and the last at -328. Another number of kinds needs another middle.
        const Box box{{0, kTabPitch * static_cast<float>(2 - index)}, {kTabSize, kTabSize}};
        GameObject& tab =
            AddButton(tabs, kTabs[index].name, box, [&scroller, kind] { scroller.ShowKind(kind); }).Object();
        AddBacking(tab, kTabSize);
        // For a tab of 144 the picture is 144 * 160 / 128 = 180 wide, so its glow reaches 18 units
        // past the square on each side.
        scroller.IMG_EquipSelectBtnList[index] = &AddImage(tab, "tab", {{}, {kTabPictureSize, kTabPictureSize}});
        // The icon is made empty, and the list of this kind puts the emblem's picture in it.
        EquipList(kind).Show(kTabs[index].emblem, AddIcon(tab, nullptr, {{}, {98, 98}}));
    }
}

void BuildCard(GameObject& card, SnapScroller& scroller) {
    AddPlate(card, Plate::Panel, {{0, 170}, {860, 320}});
    scroller.TXT_EquipType = &AddLabel(card, {{0, 268}, {700, 50}}, {.size = 36, .color = Palette::Gold, .spacing = 3});
    AddImage(scroller.TXT_EquipType->Object(), "rule-double", {{0, -38}, {640, 6}}, Palette::Gold);
    scroller.TXT_EquipName = &AddLabel(card, {{0, 124}, {760, 170}}, {.size = 66, .heading = true});
    scroller.selectOrLock = AddPickOrLockButton(card, "SelectTheEquip", Picture("ui/icons/check"), {0, -96}, scroller);

    GameObject& needs = AddPlate(card, Plate::Navy, {{0, -262}, {720, 136}}).Object();
    // The plate is stored and not just its label, so the frame goes away together with the text.
    scroller.GO_NeedGemAmount = &needs;
    scroller.TXT_NeedGemAmount = &AddLabel(needs, {{}, {660, 112}}, {.size = 44});

    GameObject& video = AddVideoButton(card, "GetFiveGems", {0, -420},
                                       [] { TimeReward::instance->ShowVideoRewardAd(VideoReward::FiveGems); });
    AddCaption(video, "Get <sprite=3>5", kVideoLabel, kVideoLettering);
    // Hidden from the start. The hub holds it, so it can be brought up from outside this panel.
    video.SetActive(false);
    CanvasList::instance->GO_PlayVideoRewardAd = &video;
}

void BuildMechOrbPanel(GameObject& canvas) {
    CanvasList& hub = *CanvasList::instance;
    GameObject& panel = AddPanel(canvas, "MechOrb", [&hub] { hub.Panel_MechOrb_Toggle(); });
    hub.GO_Panel_MechOrb = &panel;
    AddPlate(panel, Plate::Panel, {{}, {560, 560}});
    AddImage(panel, "glow", {{}, {520, 520}}, Palette::Cyan.WithAlpha(0.5f));
    // The list must hold at least one picture, as front() on an empty one is undefined.
    AddIcon(panel, Pictures("attacks/lightning-ball/hero").front(), {{}, {280, 280}});
}

}  // namespace

void BuildEquipPanel(GameObject& canvas) {
    CanvasList& hub = *CanvasList::instance;
    GameObject& panel = AddPanel(canvas, "Equip", [&hub] { hub.Panel_Equip_Toggle(); });
    hub.GO_Panel_Equip = &panel;
    AddPatch(panel, {{kColumnX, 0}, {400, Canvas::kSize.y}}, Palette::Ink.WithAlpha(0.45f));
    AddImage(panel, "glow", {{kColumnX, 0}, {760, 760}}, Palette::Gold.WithAlpha(0.55f));

    const Box window{{kColumnX, 0}, {560, Canvas::kSize.y}};
    auto& scroller = AddCarouselWindow(panel, window, ScrollView::Axis::Vertical).Add<SnapScroller>();
    LinkToItsWindow(scroller);
    scroller.panOffset = 46;
    scroller.scaleOffset = 1.8f;
    for (SnapScroller::Pan& pan : scroller.pans) BuildPan(AddPan(scroller, "Item", kPanSize), pan);

    // The tabs and the card come after the scroller because their handlers and labels are tied to
    // it.
    BuildTabs(AddSliding(panel, "Tabs", {-680, 0}, {-80, 0}), scroller);
    BuildCard(AddSliding(panel, "Card", {430, 0}, {120, 0}), scroller);
    // It hangs from the canvas and not from the equip panel, so hiding that panel does not hide
    // it. Being added later, it lies in front.
    BuildMechOrbPanel(canvas);
}

}  // namespace content
