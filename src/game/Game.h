#pragma once

// What every file of the game needs of the engine.

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Time.h"

namespace game {

using namespace engine;

}  // namespace game
