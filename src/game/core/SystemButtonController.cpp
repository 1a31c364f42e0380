#include "game/core/SystemButtonController.h"

#include <ranges>

#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "game/core/GM.h"
#include "game/scenery/OnlyDeActiveForButton.h"
#include "game/screens/CanvasList.h"
#include "game/screens/DeadScreenForHiddenBoss.h"
#include "game/screens/Overlays.h"
#include "game/screens/ResultScreen.h"

namespace game {
namespace {

// A hint holds the game, so that a pause would change nothing. As with a popup, the back key does not wait as a tap
// does. The finger's hint is closed only by the tap that it teaches. A panel stands in front of those before it.
bool CloseAHint() {
    for (GameObject* hint : GM::instance->GO_HowToContol | std::views::reverse) {
        auto* closer = hint->Get<OnlyDeActiveForButton>();
        if (!hint->ActiveSelf() || !closer) continue;
        closer->DeActive();
        return true;
    }
    return false;
}

}  // namespace

void SystemButtonController::Update() {
    if (!Input::BackReleased()) return;
    GM& gm = *GM::instance;
    CanvasList& hub = *CanvasList::instance;
    // What stands over the title and the game goes first.
    if (Overlays::TakeTheBackKey()) return;
    if (gm.GO_TapToStart->ActiveSelf()) return BackOnTheTitle();
    if (hub.GO_Panel_AreaSelector->ActiveSelf()) return hub.Panel_AreaSelector_Toggle();
    if (CloseAHint()) return;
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
