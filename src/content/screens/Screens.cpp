#include "content/screens/Screens.h"

#include "content/screens/GoalBanner.h"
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
    gm.GO_BloodScreen = &canvas.AddChild("BloodScreen");
    gm.GO_TapToStart = &canvas.AddChild("TapToStart");
    BuildGoalBanner(canvas);
    BuildQuestRows(canvas);
    BuildPause(canvas);
}

}  // namespace content
