#pragma once

#include "engine/ui/Image.h"
#include "game/core/Spawn.h"

namespace game {

/// A gem's icon that spins across the canvas. Values: its picture, its size, and the x and y at which it ends.
class FlyingGemImageForUI : public Component, public Spawnable {
public:
    /// The sizes of a gem that was picked up, and of one that is a reward.
    static constexpr int kSmall = 45;
    static constexpr int kLarge = 80;

    FlyingGemImageForUI() : Spawnable(4) {}

    /// About one unit wide: the icon is scaled to its size.
    Image* IMG_Gem = nullptr;

    void Init(const Spawn& spawn) override;

private:
    Routine IE_Moving(Vec2 startPos, Vec2 endPos, float startSize);
};

}  // namespace game
