/*
 * Reads the player's helm sprite and the saved cloak's colour anew each frame, so nothing has to
 * announce a change.
 */
#include "game/screens/HeroPortrait.h"

#include "game/core/Saved.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/Player.h"
#include "game/fighters/rig/Figure.h"

namespace game {

void HeroPortrait::LateUpdate() {
    IMG_Helm->sprite = Player::instance->SR_Helm->sprite;
    IMG_Cloak->color = VariousInfo::cloakInfo[Saved::selectedCloakID.Get()].c;
}

}  // namespace game
