/*
 * Declares the builder of the popup that presents new equipment.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace content {

void BuildNewEquipmentPopup(engine::GameObject& canvas);

}  // namespace content
