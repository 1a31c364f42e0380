#pragma once

#include "game/attacks/HomingMissile.h"

namespace game {

/// The missile of the cloaked enemies: fast, and slow to turn.
/// Values: power, direction x and y, speed, turn rate. The target is the hero.
class HommingMagic3 : public HomingMissile {
public:
    HommingMagic3() : HomingMissile(5, Target::Needed) {}

    void Init(const Spawn& spawn) override;

private:
    Routine MovingMissle(Ref<Transform> target);
};

}  // namespace game
