/*
 * Builds the panel where an area is picked: a row of pans in a horizontal carousel window, run by
 * one AreaListScroller. Each pan gets its chosen mark, playable face and locked face at once, and
 * the parts that change are stored in the scroller's record for that pan, so showing the right
 * ones is left to the scroller. CanvasList and Sprites must have their instances before the call,
 * since both are read while building.
 */
#include "content/screens/AreaSelector.h"

#include "content/screens/PanelParts.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/core/data/AreasInfo.h"
#include "game/core/data/Sprites.h"
#include "game/screens/AreaListScroller.h"
#include "game/screens/CanvasList.h"
#include "game/screens/Entrance.h"

namespace content {
namespace {

using Pan = AreaListScroller::Pan;

constexpr float kSize = AreaListScroller::kPanSize;
// Ten units less than the pan on each side.
constexpr float kPictureSize = kSize - 20;
/// Where the ground lies in the areas' pictures.
constexpr float kFloor = -86;

GameObject& BuildElectricCircle(GameObject& circle) {
    AddImage(circle, "glow", {{}, {900, 900}}, Palette::Cyan).tf->name = "Glow";
    AddImage(circle, "electric-ring", {{}, {600, 600}}, Palette::Cyan).tf->name = "Outer";
    AddImage(circle, "electric-ring", {{}, {540, 540}}).tf->name = "Inner";
    circle.Add<PropertyAnimator>("electric-circle").usesRealTime = true;
    return circle;
}

GameObject& BuildChosenMark(GameObject& mark, Pan& pan) {
    mark.Add<Entrance>();
    // The glow reaches 45 units past the pan on each side.
    Image& glow = AddImage(mark, "frame-glow", {{}, {kSize + 90, kSize + 90}}, Color::Hex(0xFFA52E).WithAlpha(0.5f));
    glow.fit = Image::Fit::Slice;
    glow.border = {96, 96};
    GameObject& hero = mark.AddChild("Hero", {-24, kFloor});
    pan.IMG_ChosenHero = &hero.Add<Image>();
    pan.IMG_ChosenHero->sprite = Picture("ui/intro/hero-landed");
    hero.SetLocalScale(0.62f);
    return mark;
}

void BuildPlayableFace(GameObject& face, Pan& pan, int area) {
    pan.GO_Playable = &face;
    // The pan at index kAreaCount stands for no area. It has no name to look up, and its
    // TXT_BestScore is never set here, so code that writes the score must leave this pan out.
    if (area == kAreaCount) return;
    AddCaption(face, AreasInfo::name[area], {{0, -122}, {350, 54}}, {.size = 42, .heading = true});
    pan.TXT_BestScore = &AddLabel(face, {{0, -162}, {300, 40}}, {.size = 30, .color = Palette::Gold, .spacing = 2});
}

void BuildLockedFace(GameObject& face, Pan& pan, int area) {
    pan.GO_Locked = &face;
    AddIcon(face, Sprites::instance->etcSpriteList[Sprites::Etc::Lock], {{0, 78}, {104, 104}}, Palette::Ivory);
    AddCaption(face, area < kAreaCount ? "Locked" : "No entry", {{0, -6}, {340, 60}}, {.size = 46, .heading = true});
    pan.TXT_Needs = &AddLabel(face, {{0, -108}, {340, 130}}, {.size = 31});
}

void BuildPan(GameObject& object, Pan& pan, int area) {
    pan.GO_CircleElectric = &BuildElectricCircle(object.AddChild("CircleElectric"));
    AddSquare(object, "square", kSize + 6, Palette::Ink);
    // The pictures are indexed by pan and not only by area, so the list needs one for the "No
    // entry" pan too.
    pan.IMG_SquaretBG = &AddIcon(object, Pictures("ui/areas")[area], {{}, {kPictureSize, kPictureSize}});
    AddSquare(object, "frame", kSize - 4, Color::Hex(0x3A3F78));
    // Lies exactly over the dark frame, which stays visible along the part of the border that is
    // not filled yet.
    pan.IMG_AreaBorderLineFiller = &AddSquare(object, "frame", kSize - 4, kWhite);
    pan.IMG_AreaBorderLineFiller->fill = Image::Fill::ClockwiseFromTop;
    pan.GO_Chosen = &BuildChosenMark(object.AddChild("Chosen"), pan);
    pan.TXT_AreaCondition = &AddLabel(object, {{-34, 154}, {250, 44}},
                                      {.size = 28, .align = TextStyle::Align::Left, .spacing = 2, .outline = 3});
    // The label is made for every pan, so the pointer can be used on all of them, but it stays off
    // where there is no area.
    pan.TXT_AreaCondition->Object().SetActive(area < kAreaCount);
    BuildPlayableFace(object.AddChild("Playable"), pan, area);
    BuildLockedFace(object.AddChild("Locked"), pan, area);
}

}  // namespace

void BuildAreaSelector(GameObject& canvas) {
    CanvasList& hub = *CanvasList::instance;
    // Capturing the local reference captures the hub itself, so the handler still works after this
    // function returns, for as long as the hub lives.
    GameObject& panel = AddPanel(canvas, "Areas", [&hub] { hub.Panel_AreaSelector_Toggle(); });
    hub.GO_Panel_AreaSelector = &panel;
    AddHeading(panel, "SELECT AREA", {0, 452});

    GameObject& row = AddSliding(panel, "Row", {0, 30}, {160, 0});
    auto& scroller = AddCarouselWindow(row, {{}, {2240, 740}}, ScrollView::Axis::Horizontal).Add<AreaListScroller>();
    LinkToItsWindow(scroller);
    scroller.panOffset = 24;
    scroller.scaleOffset = 6;
    // The pan's object and its record share one index, and that index is also the area's number.
    for (int area = 0; area < AreaListScroller::kPanCount; ++area) {
        BuildPan(AddPan(scroller, "Area", kSize), scroller.pans[area], area);
    }
    // One button serves the whole row. It is given the scroller, and the scroller keeps what comes
    // back.
    scroller.playOrLock = AddPickOrLockButton(
        panel, "PlayTheArea", Sprites::instance->etcSpriteList[Sprites::Etc::Play], {0, -366}, scroller);
}

}  // namespace content
