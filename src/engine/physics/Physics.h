#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Singleton.h"

namespace engine {

/// The simulation of all bodies and colliders.
class Physics : public Singleton<Physics> {
public:
    static constexpr Vec2 kGravity{0, -9.81f};

    /// No layers meet until they are told to.
    static void LetMeet(Layer a, Layer b);

    /// Moves the bodies, then tells the contacts.
    void Step(float seconds);
};

}  // namespace engine
