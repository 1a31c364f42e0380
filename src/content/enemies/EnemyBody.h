#pragma once

#include <functional>
#include <type_traits>

#include "content/Building.h"
#include "game/core/Pool.h"
#include "game/enemies/TypeOfEnemy.h"

namespace content {

/// Gives an enemy's script its body, its dispatcher and its hit box.
void BuildEnemyBody(TypeOfEnemy& enemy, int enemyNumber);

/// Defines the kind of "Enemy<number>". `dress` adds what only this enemy has.
template <class Script>
void DefineEnemy(Pool& pool, Kind kind, int enemyNumber, int copies,
                 std::type_identity_t<std::function<void(Script&)>> dress = nullptr) {
    const auto build = [enemyNumber, dress](GameObject& object) {
        Script& enemy = object.Add<Script>();
        BuildEnemyBody(enemy, enemyNumber);
        if (dress) dress(enemy);
    };
    pool.Define(kind, copies, {"Enemy" + std::to_string(enemyNumber), build});
}

}  // namespace content
