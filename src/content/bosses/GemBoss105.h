#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// The keeper of the pets, his ring and the pets themselves.
void DefineGemBoss105(Pool& pool);

}  // namespace content
