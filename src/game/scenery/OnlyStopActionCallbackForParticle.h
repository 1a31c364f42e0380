#pragma once

#include "engine/particles/ParticleSystem.h"
#include "game/core/Audio.h"

namespace game {

/// Stops a sound loop when the particles on its object have run out, as the rain's sound ends with its last drop.
class OnlyStopActionCallbackForParticle : public Component {
public:
    explicit OnlyStopActionCallbackForParticle(LoopSound sound) : sound_(sound) {}

    void Awake() override {
        Object().Get<ParticleSystem>()->onStopped = [this] { Audio::Stop(sound_); };
    }

private:
    LoopSound sound_;
};

}  // namespace game
