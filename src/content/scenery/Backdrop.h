#pragma once

#include "content/Building.h"

namespace content {

/// The sky, the land, the floor and the weather. The root stays at the origin.
void BuildBackdrop(GameObject& root);

}  // namespace content
