/*
 * Declares the builders of the pause button and the paused screen.
 */
#pragma once

#include "content/Building.h"

namespace content {

void BuildPauseButton(GameObject& canvas);
void BuildPauseScreen(GameObject& canvas);

}  // namespace content
