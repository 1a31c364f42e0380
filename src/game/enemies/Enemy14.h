#pragma once

#include "game/enemies/styles/CloakedLeaper.h"

namespace game {

/// The cloaked swordsman. From afar he leaps, or casts a homing shot.
class Enemy14 : public CloakedLeaper {
public:
    void Init(int slot, int weaponValue) override;

private:
    void Approach() override;
};

}  // namespace game
