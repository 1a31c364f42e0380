/*
 * Adds to `Bomb` the colour of each beep and a pass over the enemy slots.
 */
#include "game/attacks/Grenade.h"

#include "game/core/AllObjectsInfo.h"
#include "game/enemies/EnemySelecter.h"

namespace game {

void Grenade::Blink(bool lit) {
    constexpr Color kLit{1, 0, 0};
    sr->color = lit ? kLit : kBlack;
}

void Grenade::HurtEnemies() {
    for (int slot = 0; slot < AllObjectsInfo::ArrayLength; ++slot) {
        const Enemy& enemy = AllObjectsInfo::enemy[slot];
        // `Reaches` comes last because it also sets the force that `Damaged` is about to receive
        // for this enemy.
        if (enemy.IsAlive() && Reaches(enemy.pos, enemy.hitSize)) {
            AllObjectsInfo::SCRT_EnemyList[slot]->Damaged(*SCRT_AttackInfo);
        }
    }
}

}  // namespace game
