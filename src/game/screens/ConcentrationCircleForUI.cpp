/*
 * Holds the ring animation back, frame by frame, while ShowingTheNewEquip is showing.
 */
#include "game/screens/ConcentrationCircleForUI.h"

#include "game/screens/ShowingTheNewEquip.h"

namespace game {

Routine ConcentrationCircleForUI::IE_Show() {
    while (ShowingTheNewEquip::IsShowing()) co_await NextFrame;
    at->Play("ConcentrationCircleShow", 0);
}

}  // namespace game
