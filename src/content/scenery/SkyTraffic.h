#pragma once

#include "content/Building.h"

namespace content {

/// The ships, wrecks and rockets. `sky` travels with the camera, and `world` stays at the origin.
void BuildSkyTraffic(GameObject& sky, GameObject& world);

}  // namespace content
