#pragma once

#include "content/Building.h"

namespace content {

/// The panel that a tap on the title opens.
void BuildAreaSelector(GameObject& canvas);

}  // namespace content
