#pragma once

#include "content/Building.h"

namespace content {

/// The one scene in which everything after the intro happens.
void BuildMainScene(GameObject& scene);

}  // namespace content
