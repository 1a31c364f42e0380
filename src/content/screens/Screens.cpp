#include "content/screens/Screens.h"

#include "content/screens/EndScreens.h"
#include "content/screens/GoalBanner.h"
#include "content/screens/Hints.h"
#include "content/screens/Hud.h"
#include "content/screens/Markers.h"
#include "content/screens/NewEquipmentPopup.h"
#include "content/screens/PauseScreen.h"
#include "content/screens/QuestRows.h"
#include "engine/ui/Canvas.h"
#include "game/core/GM.h"
#include "game/screens/CanvasList.h"

namespace content {

void BuildScreens(GameObject& canvas) {
    canvas.Add<Canvas>();
    canvas.Add<CanvasList>();
    GM& gm = *GM::instance;
    BuildHud(canvas);
    BuildMarkers(canvas);
    gm.GO_TapToStart = &canvas.AddChild("TapToStart");
    BuildGoalBanner(canvas);
    BuildQuestRows(canvas);
    BuildEndScreens(canvas);
    BuildNewEquipmentPopup(canvas);
    BuildHints(canvas);
    BuildPause(canvas);
    BuildFlyingGems(canvas);
}

}  // namespace content
