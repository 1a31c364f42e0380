/*
 * Declares the one function that is handed the pool for enemies.
 */
#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

void DefineEnemies(Pool& pool);

}  // namespace content
