/*
 * Show works out the next item from the saved gems and sets its picture, the number still missing
 * and the bar's goal. Update only eases the bar toward that goal, so Show must run again whenever
 * the gems change.
 */
#include "game/screens/ShowGemCountForTheNextItem.h"

#include "game/screens/Approach.h"
#include "game/screens/CanvasList.h"
#include "game/screens/Phrases.h"
#include "game/screens/SnapScroller.h"

namespace game {

void ShowGemCountForTheNextItem::Show() {
    const int gem = Saved::playerGem.Get();
    next_ = gem > 0 ? NextItem::Beyond(gem) : std::nullopt;
    GO_Button->SetActive(next_.has_value());
    fillAmount_ = 0;
    if (!next_) return;

    const auto [kind, id, price, before] = *next_;
    // The bar starts from `before`, not from zero: with 130 gems, a `before` of 100 and a price of
    // 200, it fills to 0.3 and the text says 70.
    fillAmount_ = static_cast<float>(gem - before) / static_cast<float>(price - before);
    EquipList(kind).Show(id, *IMG_NextItem);
    TXT_GemCountForTheNextItem->text = GemsLeftText(price - gem);
}

void ShowGemCountForTheNextItem::PushedButton() const {
    if (!next_) return;
    CanvasList::instance->Panel_Equip_Toggle();
    // On the item, whichever list was showing and wherever it stood: that is what the widget points at.
    SnapScroller::instance->ShowItem(next_->kind, next_->id);
}

void ShowGemCountForTheNextItem::Update() {
    IMG_FillerForTheNextItem->SetFillAmount(ApproachFill(IMG_FillerForTheNextItem->FillAmount(), fillAmount_));
}

}  // namespace game
