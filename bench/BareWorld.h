#pragma once

#include <box2d/box2d.h>

#include <span>

#include "engine/scene/GameObject.h"

namespace bench {

/// The bodies and colliders that are live in the game at one moment, copied into a plain Box2D world of their own:
/// what the physics alone would cost, with none of the game around it. Triggers become sensors, ground stays put,
/// and every body is dynamic, with its velocity and gravity.
class BareWorld {
public:
    explicit BareWorld(std::span<engine::GameObject* const> objects);

    /// One step as long as the game's, timed, in milliseconds.
    double TimedStep();
    int BodyCount() const { return world_.GetBodyCount(); }

private:
    b2World world_{{0, 0}};
};

}  // namespace bench
