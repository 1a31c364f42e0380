/*
 * Shows a marker at the left or right edge of the canvas for half a second.
 */
#include "game/screens/HUD_OutOfScreenTheTarget.h"

#include "engine/ui/Canvas.h"
#include "game/core/YieldInstructionCache.h"

namespace game {

Routine HUD_OutOfScreenTheTarget::IE_Show(float posX) {
    const float side = posX > 0 ? 1 : -1;
    // A negative scale mirrors it for the left side, which also takes a posX of 0.
    tf->SetLocalScale({side, 1});
    tf->SetPosition({side * Canvas::kSize.x / 2, 0});
    co_await WaitForSeconds(0.5f);
    Object().SetActive(false);
}

}  // namespace game
