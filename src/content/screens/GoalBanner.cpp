/*
 * Builds the banner that tells the goal: a band with a gold rule along each edge, the text on it
 * and a title tab above. The Goal component and its clip sit on the root, while the banner under
 * it starts fully transparent, so nothing is seen until its opacity is raised.
 */
#include "content/screens/GoalBanner.h"

#include "content/screens/Widgets.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/core/Goal.h"

namespace content {
namespace {

constexpr Vec2 kBandSize{1700, 140};

void BuildBand(GameObject& band) {
    AddImage(band, "band", {{}, kBandSize}, Palette::Navy.WithAlpha(0.9f));
    for (const float side : {-0.5f, 0.5f}) {
        AddImage(band, "rule-double", {{0, kBandSize.y * side}, {kBandSize.x, 8}}, Palette::Gold);
    }
}

}  // namespace

void BuildGoalBanner(GameObject& canvas) {
    GameObject& root = canvas.AddChild("Goal", {0, -436});
    auto& goal = root.Add<Goal>();

    GameObject& banner = root.AddChild("Banner");
    banner.opacity = 0;
    BuildBand(banner.AddChild("Band"));
    goal.TXT_Goal = &AddLabel(banner, {{0, -12}, {1240, 100}}, {.size = 38});
    goal.TXT_Goal->tf->name = "Text";

    // Half the band's height is 70, so the tab is centred on the upper rule.
    GameObject& tab = banner.AddChild("Tab", {0, kBandSize.y / 2});
    AddImage(tab, "glow", {{}, {900, 320}}, Palette::Gold).tf->name = "Glow";
    AddPlate(tab, Plate::GoldSlab, {{}, {320, 56}});
    goal.TXT_Title = &AddLabel(tab, {{}, {272, 50}}, {.size = 36, .color = Palette::Ink, .heading = true});

    goal.at = &root.Add<PropertyAnimator>("goal");
    goal.at->usesRealTime = true;
}

}  // namespace content
