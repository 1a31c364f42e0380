/*
 * Builds the popup that hands out five gems, and the free-gem widget with its timer. Each builder
 * adds a component, then the pictures, and gives the component pointers to the parts it changes.
 * In the popup a press calls BTN_Collect, while events of the animation call the component's other
 * steps. In the widget a press calls GetTimeReward on a TimeReward that sits on the canvas, apart
 * from the widget itself. Sprites::instance must be set before BuildGemPopup runs.
 */
#include "content/screens/Rewards.h"

#include <fmt/core.h>

#include "content/screens/Widgets.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/core/data/Sprites.h"
#include "game/screens/ShowVideoRewardGems.h"
#include "game/services/TimeReward.h"

namespace content {
namespace {

using Align = TextStyle::Align;

/// The line on which the five stand: an arch, its top in the middle.
constexpr Vec2 kGemPlaces[ShowVideoRewardGems::kGemCount] = {
    {-320, 110}, {-160, 150}, {0, 170}, {160, 150}, {320, 110}};
constexpr float kGemSize = 150;

/// Between free gems: play earns several a minute, and must stay the better way to them.
constexpr int kFreeGemSeconds = 600;
/// The topaz, whose outline reads best in the dark.
constexpr int kWaitingGem = 3;

}  // namespace

void BuildGemPopup(GameObject& canvas) {
    GameObject& holder = canvas.AddChild("GemPopup");
    // The component sits on the holder and not in the container, so switching the container off
    // leaves it active.
    auto& popup = holder.Add<ShowVideoRewardGems>();
    GameObject& container = AddScreen(holder, "Container");
    popup.GO_Container = &container;
    AddVeil(container, 0.86f);

    GameObject& showcase = container.AddChild("Showcase", {0, 120});
    AddImage(showcase, "glow", {{}, {1400, 900}}, Palette::Gold.WithAlpha(0.3f));
    AddImage(container, "rays", {{0, 150}, {1100, 1100}}, Palette::Gold.WithAlpha(0.7f)).tf->name = "Rays";
    AddImage(container, "ring-thin", {{0, 150}, {420, 420}}, Palette::Ivory).tf->name = "Wave";
    const Sprites::List gems = Sprites::instance->gemSpriteList;
    for (int i = 0; i < ShowVideoRewardGems::kGemCount; ++i) {
        GameObject& gem = container.AddChild(fmt::format("Gem{}", i), kGemPlaces[i]);
        // The number list chooses the sprite for each place, so its entries must be valid indices
        // into the gem sprites.
        AddIcon(gem, gems[ShowVideoRewardGems::gemImageNumberList[i]], {{}, {kGemSize, kGemSize}});
        popup.TF_IMG_GemList[i] = &gem;
    }
    // The 5 is plain text and has to change together with kGemCount.
    AddCaption(container, "Get <sprite=3>5", {{0, -150}, {900, 120}}, {.size = 84, .heading = true, .outline = 6});
    AddCaption(container, "Tap to Get", {kPopupPrompt, {900, 80}},
               {.size = 56, .color = Palette::Gold, .heading = true})
        .tf->name = "Prompt";
    // Added after the pictures and as large as the canvas, so a press anywhere collects the gems.
    AddButton(container, "GemPopupTake", kWholeCanvas, [&popup] { popup.BTN_Collect(); });

    // Each name must match an event of the animation, or its handler is not reached. The lambdas
    // can hold `popup` by reference because it names the component and not a local object;
    // CheckMoreUnlockingEquipsForAnim needs no object and is passed as it is.
    popup.at = &container.Add<PropertyAnimator>("gem-popup")
                    .On("ForAnim", [&popup] { popup.ForAnim(); })
                    .On("FlyingMultipleGemImages", [&popup] { popup.FlyingMultipleGemImages(); })
                    .On("CheckMoreUnlockingEquipsForAnim", ShowVideoRewardGems::CheckMoreUnlockingEquipsForAnim)
                    .On("DeActive", [&popup] { popup.DeActive(); })
                    .On("ForGemBoss", [&popup] { popup.ForGemBoss(); });
    popup.at->usesRealTime = true;
}

void BuildFreeGem(GameObject& canvas, GameObject& prop) {
    constexpr Vec2 kSize{300, 104};
    constexpr Vec2 kDial{-96, 0};
    auto& reward = canvas.Add<TimeReward>();
    reward.rewardItemCoolTime = kFreeGemSeconds;

    // Drawn inside the control, so that a press shows on all of it.
    reward.img = &AddButton(prop, "FreeGem", {{-772, -300}, kSize}, [&reward] { reward.GetTimeReward(); });
    // The button starts disabled, the ring empty and the lit gem switched off, which together show
    // a wait that has just begun.
    reward.img->SetEnabled(false);
    GameObject& widget = reward.img->Object();
    AddPlate(widget, Plate::Navy, {{}, kSize});
    AddImage(widget, "disc", {kDial, {92, 92}}, Palette::Ink);
    // While the time runs, a dim gem waits in the dial for the real one to light up in its place.
    AddIcon(widget, Pictures("gems")[kWaitingGem], {kDial, {58, 58}}, kWhite.WithAlpha(0.38f));
    AddImage(widget, "ring-thin", {kDial, {96, 96}}, Palette::Slate);
    reward.IMG_TimeRewardFiller = &AddImage(widget, "ring", {kDial, {96, 96}}, Palette::Cyan);
    reward.IMG_TimeRewardFiller->fill = Image::Fill::ClockwiseFromTop;
    reward.IMG_TimeRewardFiller->SetFillAmount(0);

    GameObject& gem = widget.AddChild("Gem", kDial);
    AddImage(gem, "glow", {{}, {170, 170}}, Palette::Gold.WithAlpha(0.7f));
    reward.GO_IMG_Gem = &gem;
    GameObject& picture = gem.AddChild("Picture");
    // The scale is on a child of its own, so that it does not also enlarge the glow and the
    // caption beside it.
    picture.SetLocalScale(64);
    reward.IMG_Gem = &AddTwinklingGem(picture);
    // The gem lies at -96, so 144 here is 48 in the widget: the same box as the timer label, whose
    // place the prompt takes.
    AddCaption(gem, "Tap to Get", {{144, -18}, {190, 50}},
               {.size = 30, .color = Palette::Gold, .align = Align::Left, .heading = true});
    gem.SetActive(false);

    AddCaption(widget, "Time Reward", {{48, 22}, {190, 36}},
               {.size = 24, .color = Palette::Gold, .align = Align::Left, .spacing = 1});
    reward.TXT_Timer = &AddLabel(widget, {{48, -18}, {190, 50}}, {.size = 40, .align = Align::Left, .heading = true});
}

}  // namespace content
