#pragma once

#include "content/Building.h"

namespace content {

/// Settings, statistics and credits.
void BuildMenuPanel(GameObject& canvas);

}  // namespace content
