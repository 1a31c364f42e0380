#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// The bomb carrier and its bombs. No stage brings them.
void DefineMechBombs(Pool& pool);

}  // namespace content
