#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/Game.h"
#include "game/core/Saved.h"

namespace game {

/// Shows a hit as sparks, or in red for a player who has chosen so.
class HitBurst : public Component {
public:
    ParticleSystem* PS_Sparks = nullptr;
    ParticleSystem* PS_Ketchup = nullptr;

    void OnEnable() override { (Saved::forAdult.Get() != 0 ? PS_Ketchup : PS_Sparks)->Play(); }
};

}  // namespace game
