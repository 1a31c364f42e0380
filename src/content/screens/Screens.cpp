/*
 * Puts the shared components on the canvas, then calls the builders one after another. Their order
 * is also the drawing order, so moving a call changes what covers what.
 */
#include "content/screens/Screens.h"

#include "content/screens/AreaSelector.h"
#include "content/screens/EndScreens.h"
#include "content/screens/EquipPanel.h"
#include "content/screens/GoalBanner.h"
#include "content/screens/Hints.h"
#include "content/screens/Hud.h"
#include "content/screens/Markers.h"
#include "content/screens/MenuPanel.h"
#include "content/screens/NewEquipmentPopup.h"
#include "content/screens/PauseScreen.h"
#include "content/screens/Rewards.h"
#include "content/screens/ServiceScreens.h"
#include "content/screens/TitleProps.h"
#include "engine/ui/Canvas.h"
#include "game/screens/CanvasList.h"
#include "game/screens/Overlays.h"

namespace content {

void BuildScreens(GameObject& canvas) {
    canvas.Add<Canvas>();
    // Must come before the builders, since BuildHud and BuildMenuPanel read CanvasList::instance.
    canvas.Add<CanvasList>();
    canvas.Add<Overlays>();
    BuildServices(canvas);
    BuildHud(canvas);
    BuildMarkers(canvas);
    BuildPauseButton(canvas);
    BuildGoalBanner(canvas);
    BuildTitleProps(canvas);
    BuildAreaSelector(canvas);
    BuildEquipPanel(canvas);
    BuildMenuPanel(canvas);
    BuildEndScreens(canvas);
    BuildServiceScreens(canvas);
    BuildGemPopup(canvas);
    BuildNewEquipmentPopup(canvas);
    BuildHints(canvas);
    BuildPauseScreen(canvas);
    // Comes last so that the gems fly in front of the screens built above, popups included.
    BuildFlyingGems(canvas);
}

}  // namespace content
