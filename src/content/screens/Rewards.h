#pragma once

#include "content/Building.h"

namespace content {

/// The popup with five gems, for a video or a gem boss.
void BuildGemPopup(GameObject& canvas);

/// The free gem's timer, which runs on `canvas`, and its widget in `prop`.
void BuildFreeGem(GameObject& canvas, GameObject& prop);

}  // namespace content
