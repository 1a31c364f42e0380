/*
 * Builds a row for each quest slot and fills the matching QuestManager::Row with pointers to its
 * parts. The progress slab and the reward button share one place in the row, and the ring is added
 * last so that it covers their left ends. QuestManager::instance must be set first, because the
 * rows are written straight into it; a press looks it up again.
 */
#include "content/screens/QuestRows.h"

#include <fmt/core.h>

#include "content/screens/Widgets.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/core/QuestManager.h"

namespace content {
namespace {

using Align = TextStyle::Align;

// A row's origin is the middle of its ring.
constexpr Vec2 kFirstRow{-882, 312};
constexpr float kRowPitch = 100;
// The left edge lies at 0, under the middle of the ring, so the ring covers the first 41 units.
constexpr Box kSlab{{164, 0}, {328, 70}};
constexpr Box kRing{{}, {82, 82}};

void BuildProgress(GameObject& plate, QuestManager::Row& row) {
    row.GO_Progress = &plate;
    AddPlate(plate, Plate::NavySlab, kSlab).color = kWhite.WithAlpha(0.9f);
    row.TXT_KindOfQuest = &AddLabel(plate, {{182, -1}, {258, 56}}, {.size = 23, .align = Align::Left});
    // The amount lies over the lower right of this box, from x 188 to 304, so the text is held to
    // the top to stay above it.
    row.TXT_KindOfQuest->style.verticalAlign = TextStyle::VerticalAlign::Top;
    row.TXT_AmountOfQuest =
        &AddLabel(plate, {{246, -16}, {116, 28}}, {.size = 22, .color = Palette::Cyan, .align = Align::Right});
}

GameObject& BuildRewardButton(GameObject& parent, int slot) {
    const auto collect = [slot] { QuestManager::instance->PushedQuestButton(slot); };
    // It reaches under the ring, so that the gem can be pressed too.
    GameObject& button = AddButton(parent, fmt::format("QuestReward{}", slot), {{141, 0}, {374, 92}}, collect).Object();
    // The button spans -46 to 328 around its middle at 141. A shift of 23 puts the plate at 164,
    // exactly where the progress slab lies.
    AddPlate(button, Plate::GoldSlab, {{23, 0}, kSlab.size});
    AddCaption(button, "Get reward", {{12, 0}, {196, 56}}, {.size = 30, .color = Palette::Ink, .align = Align::Left});
    AddLabel(button, {{138, 0}, {56, 56}}, {.size = 34, .color = Palette::Ink, .heading = true}).text = "+1";
    return button;
}

void BuildRing(GameObject& parent, QuestManager::Row& row) {
    // Scales the plate to 82 * 1.125 = 92.25, so it stands out about 5 units around the ring.
    AddImage(parent, "ring-plate", {{}, kRing.size * (108.f / 96)});
    row.IMG_KindOfQuest = &AddIcon(parent, nullptr, {{}, {60, 60}});
    row.IMG_QuestBorderLine = &AddImage(parent, "ring", kRing);
    row.IMG_QuestBorderLine->fill = Image::Fill::ClockwiseFromTop;
}

Animator& BuildNewQuestEffect(GameObject& effect) {
    AddPlate(effect, Plate::WhiteSlab, kSlab).tf->name = "Flash";
    AddImage(effect, "glow", {{}, {240, 240}}, Palette::Cyan).tf->name = "Glow";
    AddImage(effect, "ring-thin", kRing, Palette::Cyan).tf->name = "Wave";
    effect.opacity = 0;
    auto& animator = effect.Add<PropertyAnimator>("new-quest");
    animator.usesRealTime = true;
    return animator;
}

}  // namespace

GameObject& BuildQuestRows(GameObject& canvas) {
    GameObject& list = canvas.AddChild("Quests");
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
        QuestManager::Row& row = QuestManager::instance->rows[slot];
        // Slots 0, 1 and 2 lie at heights 312, 212 and 112. The reward buttons are 92 high, so
        // neighbours stay 8 apart.
        GameObject& object = list.AddChild("Quest", kFirstRow - Vec2{0, kRowPitch * static_cast<float>(slot)});
        BuildProgress(object.AddChild("Progress"), row);
        row.GO_BTN_Quest = &BuildRewardButton(object, slot);
        row.AT_NewQuestEffect = &BuildNewQuestEffect(object.AddChild("NewQuestEffect"));
        BuildRing(object, row);
    }
    // The list is returned switched off and has to be activated before any row shows.
    list.SetActive(false);
    return list;
}

}  // namespace content
