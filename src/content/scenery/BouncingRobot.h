#pragma once

#include "content/Building.h"

namespace content {

/// No scene shows the robot: it is there to be placed by hand.
Template BouncingRobot();

}  // namespace content
