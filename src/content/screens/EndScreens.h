#pragma once

#include "engine/scene/GameObject.h"

namespace content {

/// The result screen, the death screen of a boss fight, and the countdown of a resurrection.
void BuildEndScreens(engine::GameObject& canvas);

}  // namespace content
