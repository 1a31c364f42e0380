#pragma once

#include "game/core/Spawn.h"

namespace game {

/// Raises pairs of columns on both sides of a point, farther out pair by pair.
/// Its values: the centre's x, the width, the power, the number of pairs, and the layer.
class EnergyBlastGenerator : public Component, public Spawnable {
public:
    EnergyBlastGenerator() : Spawnable(5) {}

    void Init(const Spawn& spawn) override;

private:
    Routine IE_Show(float posX, float width, float attackPower, int pairs, Layer layer);
};

}  // namespace game
