#pragma once

#include "game/attacks/Bomb.h"

namespace game {

/// The bomb that the bomb carrier drops. It hurts only the hero.
class MechBomb : public Bomb {
public:
    /// Its red lamp, lit by turns with the beeps.
    SpriteRenderer* SR_Lamp = nullptr;

private:
    void Blink(bool lit) override;
};

}  // namespace game
