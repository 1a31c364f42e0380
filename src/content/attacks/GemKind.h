/*
 * Declares the function that defines the gem's template in the pool.
 */
#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

void DefineGem(Pool& pool);

}  // namespace content
