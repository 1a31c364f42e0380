/*
 * Declares the builder that adds the hints to the canvas.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace content {

void BuildHints(engine::GameObject& canvas);

}  // namespace content
