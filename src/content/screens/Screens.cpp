#include "content/screens/Screens.h"

#include "engine/ui/Canvas.h"
#include "game/core/GM.h"

namespace content {

void BuildScreens(GameObject& canvas) {
    canvas.Add<Canvas>();
    GM& gm = *GM::instance;
    gm.GO_BloodScreen = &canvas.AddChild("BloodScreen");
    gm.GO_TapToStart = &canvas.AddChild("TapToStart");
    gm.GO_BTN_Pause = &canvas.AddChild("Pause");
    gm.GO_BTN_Resume = &canvas.AddChild("Resume");
}

}  // namespace content
