#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "game/core/Spawn.h"

namespace game {

/// One of an area's stones: low and in full colour before the fighters, or large and grey behind them.
class BackgroundStone : public Component, public Spawnable {
public:
    static constexpr int kOrderInFront = 20;

    SpriteRenderer* sr = nullptr;

    bool foreground = false;
    /// Of the upright box around the stone as it stands.
    Vec2 spriteSize;

    BackgroundStone() : Spawnable(1) {}

    /// Value 0: whether it stands in front.
    void Init(const Spawn& spawn) override;

    bool IsBreakable() const { return foreground && spriteSize.y > kTallHeight; }

    /// Frees the stone's slot and takes it away, with rubble and a crash if by an explosion.
    void DeActive(bool explosion);

private:
    static constexpr float kTallHeight = 10;

    void StandInFront();
    void StandBehind();
    Routine IE_CheckOutOfScreen();

    int prefabNum = 0;
    RoutineHandle co;
};

}  // namespace game
