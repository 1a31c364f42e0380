#pragma once

#include "engine/scene/GameObject.h"

namespace content {

/// The low-health veil, the bars and the score.
void BuildHud(engine::GameObject& canvas);

}  // namespace content
