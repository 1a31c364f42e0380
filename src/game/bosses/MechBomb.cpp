/*
 * Changes only the lamp's alpha, to full or a quarter, so its colour stays.
 */
#include "game/bosses/MechBomb.h"

namespace game {

void MechBomb::Blink(bool lit) {
    constexpr float kDim = 0.25f;
    SR_Lamp->color.a = lit ? 1 : kDim;
}

}  // namespace game
