#pragma once

#include "content/Building.h"

namespace content {

/// All that stands over the demonstration: the logo, the best score, the quests, the badges and the buttons.
void BuildTitleProps(GameObject& canvas);

}  // namespace content
