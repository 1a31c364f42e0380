#pragma once

#include "content/Building.h"

namespace content {

/// The three quests down the left side of the title. Returns the object that holds them.
GameObject& BuildQuestRows(GameObject& canvas);

}  // namespace content
