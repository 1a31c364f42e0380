#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// The first and the third gem boss, with the beam drone and the flying lightning robot.
void DefineGemBosses104And106(Pool& pool);

}  // namespace content
