#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/Game.h"

namespace game {

/// The debris of a hard hit, in the colours of the floor that it came from.
class ExplosionParticle : public Component {
public:
    ParticleSystem* ps = nullptr;

    void SetColor() const;

    void OnEnable() override { SetColor(); }
};

}  // namespace game
