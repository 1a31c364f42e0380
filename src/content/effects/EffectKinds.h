#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// The dust, sparks, blasts and cracks that every fight is made of.
void DefineEffects(Pool& pool);

}  // namespace content
