#pragma once

#include "content/Building.h"

namespace content {

/// It lies over the floor, where it hides nothing of the fight.
void BuildGoalBanner(GameObject& canvas);

}  // namespace content
