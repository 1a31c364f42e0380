#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Game.h"

namespace game {

/// What the stronger enemies leave behind. It pops out, bounces, and waits ten seconds for the hero.
class Gem : public Component {
public:
    Rigidbody* rb = nullptr;
    SpriteRenderer* sr = nullptr;
    Collider* col = nullptr;

    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine IE_DeActive();

    int gemImageArrayNumber_ = 0;
};

}  // namespace game
