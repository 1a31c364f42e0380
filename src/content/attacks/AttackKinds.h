#pragma once

#include "content/Building.h"
#include "game/core/Pool.h"

namespace content {

/// Arrows, grenades, balls and missiles.
void DefineShots(Pool& pool);
/// The two bolts of the staff.
void DefineLightningStrikes(Pool& pool);
/// The trap, and the markers of a stun.
void DefineStuns(Pool& pool);
/// The dropped bead, and the shield and the turret that it can give.
void DefineBeads(Pool& pool);

/// The bead that comes in two halves. It is placed, not pooled.
void BuildAdvBeadItem(GameObject& object);

}  // namespace content
