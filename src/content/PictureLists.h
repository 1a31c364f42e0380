#pragma once

#include "content/Building.h"
#include "game/core/data/Sprites.h"

namespace content {

void FillPictureLists(Sprites& sprites);

}  // namespace content
