#pragma once

#include "GameTest.h"
#include "game/screens/CanvasList.h"

namespace game {

/// The title and its panels, for a player who has seen every hint and has been asked for a rating.
class MenuTest : public GameTest {
protected:
    explicit MenuTest(const drive::SessionSettings& settings = {}) : GameTest(settings) {
        Saved::firstPlay.Set(4);
        Saved::rematchingPlayerCloak.Set(1);
        Saved::requestRatingShowed.Set(1);
    }

    static CanvasList& Hub() { return *CanvasList::instance; }

    /// Presses each control in turn, once what the one before it opened has come to rest.
    void PressAll(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            Wait(0.7);
            Press(control);
        }
        Wait(0.7);
    }

    /// With every weapon unlocked, no popup stands in the way.
    static void GiveGems(int gems) {
        Saved::playerGem.Set(gems);
        Saved::currentUnlockedWeaponNumber.Set(kWeaponCount - 1);
    }
};

}  // namespace game
