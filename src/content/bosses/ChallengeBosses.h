#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// The keepers of the cloaks, the bracers, the boots and the helms, and what they fight with.
void DefineChallengeBosses(Pool& pool);

}  // namespace content
