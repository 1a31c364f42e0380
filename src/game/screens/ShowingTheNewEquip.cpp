#include "game/screens/ShowingTheNewEquip.h"

#include "game/core/Audio.h"
#include "game/core/GM.h"
#include "game/screens/CanvasList.h"
#include "game/screens/LanguageData.h"

namespace game {

void ShowingTheNewEquip::Show(const Prize& prize) {
    IMG_Equip->sprite = prize.picture;
    IMG_Equip->color = prize.tint;
    IMG_Equip->tf->SetLocalRotation(prize.tilt);
    TXT_Name->text = LanguageData::TXT(prize.equipName);
    TXT_Type->text = prize.equipType;
    Object().SetActive(true);
    Audio::Play(UiSound::Unlock);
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
    Object().SetActive(false);
    GM::CheckMoreUnlockingEquips();
    CanvasList::instance->showConcentrationCircleForUI();
}

}  // namespace game
