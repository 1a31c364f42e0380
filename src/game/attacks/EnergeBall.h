#pragma once

#include "game/attacks/Shot.h"

namespace game {

/// The slow ball of the hero's staff. No hit ends it, and it strikes whoever stays in it twice a second.
/// Values: velocity x and y, power.
class EnergeBall : public Shot {
public:
    EnergeBall() : Shot(3) {}

    Collider* col = nullptr;

    void Init(const Spawn& spawn) override;

private:
    Routine Show();
};

}  // namespace game
