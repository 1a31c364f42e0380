#pragma once

#include "content/Building.h"

namespace content {

/// The five tabs, the column of items and the selected one's card, with the mech-orb sub-panel over them.
void BuildEquipPanel(GameObject& canvas);

}  // namespace content
