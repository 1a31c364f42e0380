#pragma once

#include "game/Game.h"

namespace game {

/// What stands over the title and the game alike: the ad card, the two popups, the rating prompt and the boards.
/// While one stands, a tap or the back key is its own, so the title's prompt is down under it, as it is under a
/// panel; once the last has gone, the title comes back as it is due.
class Overlays : public Component {
public:
    static bool AnyStands();
    /// Does with the back key what the one in front does with a touch, and tells whether one stood.
    static bool TakeTheBackKey();

    void LateUpdate() override;
};

}  // namespace game
