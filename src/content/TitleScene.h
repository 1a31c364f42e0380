#pragma once

#include "content/Building.h"

namespace content {

/// The scene that a launch opens with: the intro, which leads into the main scene.
void BuildTitleScene(GameObject& scene);

}  // namespace content
