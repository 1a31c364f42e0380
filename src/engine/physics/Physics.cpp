#include "engine/physics/Physics.h"

namespace engine {

void Physics::Step(float /*seconds*/) {}

}  // namespace engine
