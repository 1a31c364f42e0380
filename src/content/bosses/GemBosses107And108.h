#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// The gunner and the collector, the last two gem bosses, with the plasma pulse and the mech shield.
void DefineGemBosses107And108(Pool& pool);

}  // namespace content
