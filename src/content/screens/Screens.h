#pragma once

#include "content/Building.h"

namespace content {

/// The canvas with every screen on it, from back to front.
void BuildScreens(GameObject& canvas);

}  // namespace content
