#pragma once

#include "content/Building.h"

namespace content {

/// The hero's three companion orbs. Each waits beside him, switched off, until something starts it.
void BuildOrbs(GameObject& scene);

}  // namespace content
