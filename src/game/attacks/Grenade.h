#pragma once

#include "game/attacks/Bomb.h"

namespace game {

/// The bomb that takes no side: whoever threw it, it hurts the hero and the enemies alike.
class Grenade : public Bomb {
public:
    /// A white picture, which the fuse turns black and red.
    SpriteRenderer* sr = nullptr;

private:
    void Blink(bool lit) override;
    void HurtEnemies() override;
};

}  // namespace game
