/*
 * Builds the common fighter body first, since that supplies the collider and the centre bone to
 * which the enemy's hit box and dispatcher are then tied.
 */
#include "content/enemies/EnemyBody.h"

#include "content/fighters/FighterBody.h"
#include "game/fighters/HitBoxes.h"

namespace content {

void BuildEnemyBody(TypeOfEnemy& enemy, int enemyNumber) {
    BuildFighterBody(enemy, "Enemy" + std::to_string(enemyNumber));
    auto& hitBox = enemy.COL_HitBox->Object().Add<HitBoxForEnemy>();
    hitBox.SCRT_EnemySelecter = &enemy.Object().Add<EnemySelecter>(enemyNumber);
    hitBox.TF_CenterBone = enemy.TF_CenterBone;
}

}  // namespace content
