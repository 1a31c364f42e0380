#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// The hero's thrown hammer and axe, and the armour that breaks off him.
void DefineThrownGear(Pool& pool);

}  // namespace content
