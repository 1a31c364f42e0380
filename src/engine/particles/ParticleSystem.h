#pragma once

#include <functional>

#include "engine/draw/Renderer.h"
#include "engine/particles/Swarm.h"

namespace engine {

/// Plays a `ParticleEffect` at its object, in scaled time. `color` tints all of it, and switching off clears it.
/// Particles are born when everything has moved, so the object may be placed and set up after it is switched on.
class ParticleSystem : public Renderer, public ParticleOverrides {
public:
    explicit ParticleSystem(const std::string& effect) : ParticleSystem(ParticleEffect::Named(effect)) {}
    explicit ParticleSystem(const ParticleEffect& effect);

    bool playOnEnable = true;
    /// Called when the effect has run out or was stopped, and its last particle is gone; not on switching off.
    std::function<void()> onStopped;

    /// Starts the effect from its beginning, beside what is left of the last time.
    void Play();
    /// Emits no more. The particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();

    /// Whether it is emitting or has particles left.
    bool IsPlaying() const { return playing_; }
    std::size_t ParticleCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(Painter& painter) const override;

private:
    void Prewarm(const Swarm::Source& source);

    const ParticleEffect& effect_;
    std::vector<Swarm> swarms_;
    /// None until the first frame of playing.
    std::optional<Vec2> lastPosition_;
    bool playing_ = false;
};

}  // namespace engine
