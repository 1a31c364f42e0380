#include "game/screens/ShowGemCountForTheNextItem.h"

#include "game/screens/Approach.h"
#include "game/screens/CanvasList.h"
#include "game/screens/Phrases.h"
#include "game/screens/SnapScroller.h"

namespace game {
namespace {

constexpr int kNothingLeft = INT_MAX;

}  // namespace

void ShowGemCountForTheNextItem::Show() {
    const int gem = Saved::playerGem.Get();
    int before = 0;
    int next = kNothingLeft;
    // Of two items at one price, the kind that comes first here is shown.
    for (const EquipKind kind : {EquipKind::Weapon, EquipKind::Helm, EquipKind::Bracers, EquipKind::Boots}) {
        const EquipList list(kind);
        int id = 1;
        while (id < list.Count() && list[id].price <= gem) ++id;
        if (id == list.Count()) continue;

        before = std::max(before, list[id - 1].price);
        if (list[id].price >= next) continue;
        next = list[id].price;
        kind_ = kind;
        itemNumber_ = id;
    }

    const bool shown = gem > 0 && next != kNothingLeft;
    GO_Button->SetActive(shown);
    fillAmount_ = shown ? static_cast<float>(gem - before) / static_cast<float>(next - before) : 0;
    if (!shown) return;
    EquipList(kind_).Show(itemNumber_, *IMG_NextItem);
    TXT_GemCountForTheNextItem->text = GemsLeftText(next - gem);
}

void ShowGemCountForTheNextItem::PushedButton() const {
    CanvasList::instance->Panel_Equip_Toggle();
    SnapScroller::instance->ShowItem(kind_, itemNumber_);
}

void ShowGemCountForTheNextItem::Update() {
    IMG_FillerForTheNextItem->SetFillAmount(ApproachFill(IMG_FillerForTheNextItem->FillAmount(), fillAmount_));
}

}  // namespace game
