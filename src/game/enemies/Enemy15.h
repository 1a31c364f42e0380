#pragma once

#include "game/enemies/styles/CloakedLeaper.h"

namespace game {

/// The cloaked axeman. His own clips loose a homing shot with every swing.
class Enemy15 : public CloakedLeaper {
public:
    void Init(int slot, int /*weaponValue*/) override {
        ArmCloakedLeaper(slot, kAppearanceEntry, kFirstAxe);
        ChangeCharacterAnimType(kBodyType);
    }

private:
    static constexpr int kAppearanceEntry = 8;
    static constexpr int kFirstAxe = 20;
    static constexpr int kBodyType = 17;
};

}  // namespace game
