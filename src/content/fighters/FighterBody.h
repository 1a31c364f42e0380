#pragma once

#include "content/Building.h"
#include "game/fighters/Humanoid.h"

namespace content {

/// Builds the body around a fighter's script, with the values that assets/tuning/fighters.toml has under `name`.
/// The script says whose side he is on. The hit box still needs its behaviour.
void BuildFighterBody(Humanoid& fighter, std::string_view name);

}  // namespace content
