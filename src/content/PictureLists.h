#pragma once

#include "content/Building.h"
#include "game/core/data/Sprites.h"

namespace content {

/// A list that the game indexes without looking, so a missing picture must stop the start.
Sprites::List AtLeast(std::size_t count, std::string_view folder);

void FillPictureLists(Sprites& sprites);

}  // namespace content
