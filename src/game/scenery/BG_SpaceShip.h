#pragma once

#include <array>

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/data/Sprites.h"

namespace game {

/// A great ship that now and then climbs out of the sky, or crosses it high up.
class BG_SpaceShip : public Component {
public:
    enum Flame { kClimbFlame, kCrossingFlame, kFlameCount };

    Rigidbody* rb = nullptr;
    SpriteRenderer* sr = nullptr;
    std::array<GameObject*, kFlameCount> GO_BoostEffectList{};
    /// The first climbs and all others cross.
    Sprites::List SR_SpaceShipList;

    void Start() override { StartRoutine(Move()); }

private:
    bool Climbs() const { return kind == 0; }
    bool HasLeft() const;
    void DrawKind();
    void Init();
    Routine Move();

    int kind = 0;
};

}  // namespace game
