#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/Game.h"

namespace game {

/// Marks the floor where a ragdoll's trunk comes down hard. The bone has a body only while it is a ragdoll's.
class CenterBone : public Component {
public:
    Rigidbody* rb = nullptr;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace game
