#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// Fills the catalogue, and the templates of weapons and shields, from assets/tuning/weapons.toml.
void DefineWeapons(Pool& pool);

}  // namespace content
