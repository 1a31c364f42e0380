#pragma once

#include "engine/scene/GameObject.h"

namespace content {

/// The target ring, the edge arrow and the speech bubble.
void BuildMarkers(engine::GameObject& canvas);
void BuildFlyingGems(engine::GameObject& canvas);

}  // namespace content
