/*
 * Fills the popup with an item's picture, name and type, and holds its button back for one real
 * second. Closing it has GM check for more unlocks.
 */
#include "game/screens/ShowingTheNewEquip.h"

#include "game/core/Audio.h"
#include "game/core/GM.h"
#include "game/screens/CanvasList.h"
#include "game/screens/LanguageData.h"

namespace game {
namespace {

/// Shown as it is, in every language.
std::string_view TypeOf(EquipKind kind, const EquipList::Item& item) {
    switch (kind) {
        case EquipKind::Helm: return "Helm";
        case EquipKind::Bracers: return "Bracers";
        case EquipKind::Boots: return "Boots";
        default: return item.type;
    }
}

}  // namespace

void ShowingTheNewEquip::Show(EquipKind kind, int id) {
    const EquipList list(kind);
    list.Show(id, *IMG_Equip);
    // One image serves every kind, so a cloak's colour could otherwise linger on the next item.
    if (kind != EquipKind::Cloak) IMG_Equip->color = kWhite;
    TXT_Name->text = LanguageData::TXT(list[id].name);
    TXT_Type->text = TypeOf(kind, list[id]);
    Object().SetActive(true);
    Audio::Play(UiSound::Unlock);
    // Restarted, so that a timer left from an earlier item can't enable the button too soon for
    // this one.
    RestartRoutine(co_, IE_ButtonActiveTimer());
}

// A player who is still tapping must not dismiss it unseen.
Routine ShowingTheNewEquip::IE_ButtonActiveTimer() const {
    btn->interactable = false;
    GO_Prompt->SetActive(false);
    co_await RealSeconds(1);
    btn->interactable = true;
    GO_Prompt->SetActive(true);
}

void ShowingTheNewEquip::BTN_TouchedShowingTheNewEquip() {
    // Hidden before the check: the other way round, an item announced by the check would be hidden
    // at once.
    Object().SetActive(false);
    GM::CheckMoreUnlockingEquips();
    CanvasList::instance->showConcentrationCircleForUI();
}

}  // namespace game
