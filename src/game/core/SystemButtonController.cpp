#include "game/core/SystemButtonController.h"

#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "game/core/GM.h"

namespace game {

void SystemButtonController::Update() {
    if (!Input::BackReleased()) return;
    GM& gm = *GM::instance;
    if (gm.GO_TapToStart->ActiveSelf()) return BackOnTheTitle();
    if (gm.GO_BTN_Pause->ActiveSelf()) return gm.PauseGame();
}

void SystemButtonController::BackOnTheTitle() {
    if (CO_TouchedBackButtonCount) return Device::instance->Quit();
    CO_TouchedBackButtonCount = StartRoutine(IE_TouchedBackButtonCount());
}

Routine SystemButtonController::IE_TouchedBackButtonCount() {
    co_await RealSeconds(1);
}

}  // namespace game
