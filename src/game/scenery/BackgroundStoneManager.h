#pragma once

#include <array>

#include "game/Game.h"

namespace game {

/// Scatters the area's stones around the camera as it travels, and knows where each stands.
class BackgroundStoneManager : public Component, public Singleton<BackgroundStoneManager> {
public:
    static constexpr int kSlotCount = 50;
    static constexpr float kFreeSlot = -99999;

    /// By the stone's copy number in the pool.
    std::array<float, kSlotCount> backgroundStonePosXList;

    BackgroundStoneManager() { backgroundStonePosXList.fill(kFreeSlot); }

    /// Starts afresh in the area of the backdrop. The pool has already taken the old stones away.
    void Init();

    /// What every blast does to the scenery: the tall stones in front whose place on the floor line is within
    /// `range` burst into rubble.
    void BreakStones(Vec2 blast, float range);

private:
    Routine IE_GenStones();
    void Gen(float x);

    RoutineHandle CO_GenStones;
};

}  // namespace game
