#pragma once

#include "game/core/SwipeGesture.h"

namespace game {

/// Turns touches into commands for the hero. On the title, its demo player gives those commands instead.
class TouchEvent : public Component, public Singleton<TouchEvent> {
public:
    /// Never lower than a fighter's chest.
    Vec2 touchDownWorldPos;
    Vec2 releaseWorldPos;
    /// The slot of the enemy that the hero was last told to attack.
    int currentEnemyNumber = 0;

    /// While the demo plays, nothing counts and nothing is taught.
    static bool IsDemo() { return static_cast<bool>(instance->CO_PlayerAI); }

    /// Hands the hero to the demo player.
    void Init();
    /// Hands the hero to the player.
    void TouchEventStart();
    /// Acts as a tap at `releaseWorldPos`.
    void SetKindOfMotionFromRelreaseWorldPosition();

    Vec2 SwipeDirection() const { return (releaseWorldPos - touchDownWorldPos).Normalized(); }

private:
    Routine IE_TouchEvent();
    void ReadPointer();
    void Release();

    Routine PlayerAI();
    void ChooseDemoMove();

    Vec2 touchDownMousePos_;
    SwipeGesture drag_;
    RoutineHandle CO_PlayerAI;
    RoutineHandle CO_TouchEvent;
};

}  // namespace game
