#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// The stones and their rubble.
void DefineStones(Pool& pool);

}  // namespace content
