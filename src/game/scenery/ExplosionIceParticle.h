#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/Game.h"

namespace game {

/// The rubble of a broken stone, in the fragments of the area's own stones.
class ExplosionIceParticle : public Component {
public:
    ParticleSystem* ps = nullptr;

    void OnEnable() override { StartRoutine(IE_Show()); }

private:
    Routine IE_Show();
};

}  // namespace game
