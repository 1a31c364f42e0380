#pragma once

#include "game/Game.h"

namespace game {

/// Brings its object in whenever it is switched on: it fades in, and settles from an offset and a scale.
/// It runs in real time, because most screens open over a frozen game.
class Entrance : public Component {
public:
    explicit Entrance(Vec2 fromOffset = {}, float fromScale = 1) : fromOffset_(fromOffset), fromScale_(fromScale) {}

    void Awake() override { home_ = tf->LocalPosition(); }
    void OnEnable() override { StartRoutine(IE_Enter()); }

private:
    Routine IE_Enter();
    void Show(float progress);

    Vec2 fromOffset_;
    float fromScale_;
    Vec2 home_;
};

}  // namespace game
