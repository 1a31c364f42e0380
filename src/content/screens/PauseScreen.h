#pragma once

#include "content/Building.h"

namespace content {

/// The pause control of a running game, and the screen that it leads to.
void BuildPause(GameObject& canvas);

}  // namespace content
