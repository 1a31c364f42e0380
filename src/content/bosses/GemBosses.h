#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// The gem bosses who come back in turn for a prize of gems, and their gadgets.
void DefineGemBosses(Pool& pool);

}  // namespace content
