#pragma once

#include "content/Building.h"

namespace content {

void BuildHero(GameObject& object);
/// The companion that a placed bead wakes. It waits, switched off, beside the hero.
void BuildLightningBallOrb(GameObject& object);

}  // namespace content
