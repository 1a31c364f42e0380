#include "content/enemies/EnemyKinds.h"

#include "content/enemies/EnemyBody.h"
#include "game/enemies/Enemy0.h"
#include "game/enemies/Enemy1.h"
#include "game/enemies/Enemy2.h"

namespace content {

// The counts cover the most that the waves bring between two empty fields, and the corpses that still lie about.
void DefineEnemies(Pool& pool) {
    DefineEnemy<Enemy0>(pool, Kind::Enemy0, 0, 50);
    DefineEnemy<Enemy1>(pool, Kind::Enemy1, 1, 35);
    DefineEnemy<Enemy2>(pool, Kind::Enemy2, 2, 4);
}

}  // namespace content
