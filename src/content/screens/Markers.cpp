/*
 * Registers the builders of the pooled markers and builds the one speech bubble. The pool gets
 * each builder as a function with a count and, for markers that live on the canvas, a parent
 * object, while the bubble is built at once. Pool::instance must be set first. BuildFlyingGems is
 * a call of its own, which lets the gems be added after other screens and lie in front of them.
 */
#include "content/screens/Markers.h"

#include "content/screens/Widgets.h"
#include "engine/animation/PropertyAnimator.h"
#include "engine/scene/SmoothMotion.h"
#include "game/core/Pool.h"
#include "game/screens/Entrance.h"
#include "game/screens/FlyingGemImageForUI.h"
#include "game/screens/HUD_OutOfScreenTheTarget.h"
#include "game/screens/HUD_TargetingCircle.h"
#include "game/screens/TextBubble.h"

namespace content {
namespace {

void BuildTargetingCircle(GameObject& object) {
    object.Add<HUD_TargetingCircle>();
    object.Add<SmoothMotion>();
    // A sprite on a sorting layer, not a canvas image; its Define call accordingly passes no
    // parent on the canvas.
    AddSprite(object.AddChild("Ring"), Picture("effects/target"), SortingLayers::Markers);
    object.Add<PropertyAnimator>("target");
}

void BuildEdgeArrow(GameObject& object) {
    object.Add<HUD_OutOfScreenTheTarget>();
    AddImage(object, "glow", {{}, {620, 760}}, Palette::Red.WithAlpha(0.85f));
    GameObject& arrow = object.AddChild("Arrow");
    AddDrawing(arrow, "Chevrons", "ui/hud/edge-arrow").tf->SetLocalPosition({70, 0});
    AddImage(arrow, "ring-plate", {{-128, 0}, {104, 104}});
    AddImage(arrow, "icons/skull", {{-128, 0}, {72, 72}}, Palette::Ivory);
    object.Add<PropertyAnimator>("edge-arrow");
}

RectTransform* AddBubblePlate(GameObject& box, Color color) {
    Image& plate = AddPlate(box, Plate::White, {});
    plate.color = color;
    return plate.tf->Get<RectTransform>();
}

void BuildTextBubble(GameObject& object) {
    auto& bubble = object.Add<TextBubble>();
    GameObject& box = object.AddChild("TextBox");
    box.Add<Entrance>(Vec2{30, -50}, 0.5f);
    // Only the box is switched off. The TextBubble component sits on its parent, which stays
    // active.
    box.SetActive(false);
    bubble.GO_TextBox = &box;
    // The ink plate goes in before the ivory one and lies under it, so it shows only where it
    // reaches further out. Both are added with an empty box and handed over as RectTransforms,
    // which leaves their size to the bubble.
    bubble.TF_Rim = AddBubblePlate(box, Palette::Ink);
    bubble.TF_Face = AddBubblePlate(box, Palette::Ivory);
    bubble.TF_Tail = AddDrawing(box, "Tail", "ui/hud/bubble-tail").tf;
    bubble.txt = &AddLabel(box, {{}, {680, 180}}, {.size = 40, .color = Palette::Ink});
}

void BuildFlyingGem(GameObject& object) {
    object.Add<FlyingGemImageForUI>().IMG_Gem = &AddTwinklingGem(object);
}

}  // namespace

void BuildMarkers(GameObject& canvas) {
    Pool& pool = *Pool::instance;
    pool.Define(Kind::TargetingCircle, 12, {"HUD_TargetingCircle", BuildTargetingCircle});
    pool.Define(Kind::OutOfScreenMarker, 2, {"HUD_OutOfScreenTheTarget", BuildEdgeArrow}, &canvas.AddChild("Arrows"));
    BuildTextBubble(canvas.AddChild("TextBubble"));
}

void BuildFlyingGems(GameObject& canvas) {
    Pool::instance->Define(Kind::FlyingGemImageForUI, 50, {"FlyingGemImageForUI", BuildFlyingGem},
                           &canvas.AddChild("FlyingGems"));
}

}  // namespace content
