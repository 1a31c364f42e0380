#pragma once

#include "game/attacks/HomingMissile.h"

namespace game {

/// The missile of the cloak boss. Neither the floor nor the edge of the view stops it.
/// Values: a speed factor whose sign is the side that it leaves toward, power. The target is the hero.
class HommingMagic1 : public HomingMissile {
public:
    HommingMagic1() : HomingMissile(2, Target::Needed) {}

    void Init(const Spawn& spawn) override;

private:
    Routine MovingMissle(Ref<Transform> target);
};

}  // namespace game
