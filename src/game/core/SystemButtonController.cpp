#include "game/core/SystemButtonController.h"

#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "game/core/GM.h"
#include "game/screens/CanvasList.h"
#include "game/screens/DeadScreenForHiddenBoss.h"
#include "game/screens/ResultScreen.h"
#include "game/screens/ShowVideoRewardGems.h"
#include "game/services/AdCard.h"
#include "game/services/RequestRating.h"
#include "game/services/ServiceBoard.h"

namespace game {

void SystemButtonController::Update() {
    if (!Input::BackReleased()) return;
    GM& gm = *GM::instance;
    CanvasList& hub = *CanvasList::instance;
    if (AdCard::IsUp()) return AdCard::instance->BTN_Close();
    if (ShowVideoRewardGems::IsShowing()) return ShowVideoRewardGems::instance->BTN_Collect();
    // What stands over the title and its panels goes first.
    if (RequestRating::instance->GO_AT->ActiveSelf()) return RequestRating::instance->PushedButton("");
    if (ServiceBoard::CloseTheOpen()) return;
    if (gm.GO_TapToStart->ActiveSelf()) return BackOnTheTitle();
    if (hub.GO_Panel_AreaSelector->ActiveSelf()) return hub.Panel_AreaSelector_Toggle();
    if (gm.GO_BTN_Pause->ActiveSelf()) return gm.PauseGame();
    if (ResultScreen::instance->IsLive()) return ResultScreen::instance->BTN_Exit();
    if (DeadScreenForHiddenBoss::instance->IsLive()) return DeadScreenForHiddenBoss::instance->BTN_Exit();
    if (hub.GO_Panel_Equip->ActiveSelf()) return hub.Panel_Equip_Toggle();
    if (hub.GO_Panel_Menu->ActiveSelf()) return hub.Panel_Menu_Toggle();
}

void SystemButtonController::BackOnTheTitle() {
    if (CO_TouchedBackButtonCount) return Device::instance->Quit();
    CO_TouchedBackButtonCount = StartRoutine(IE_TouchedBackButtonCount());
}

Routine SystemButtonController::IE_TouchedBackButtonCount() {
    co_await RealSeconds(1);
}

}  // namespace game
