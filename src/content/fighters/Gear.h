#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// The hero's thrown hammer and axe, and the armour that breaks off him.
void DefineThrownGear(Pool& pool);

/// A piece of equipment that lies loose and spins. It is placed, not pooled.
void BuildDropedEquip(GameObject& object, const Sprite* picture);

}  // namespace content
