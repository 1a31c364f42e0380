#pragma once

#include <optional>
#include <span>

#include "engine/particles/ParticleEffect.h"

namespace engine {

/// What the code may choose in place of an effect's file, for the particles that are born from then on.
struct ParticleOverrides {
    std::optional<Between<Color>> startColor;
    std::optional<Between<float>> startSize;
    std::optional<Between<float>> startLifetime;
    /// The list must outlive the system.
    std::span<const Sprite* const> pictures;
};

/// The living particles of one emitter.
class Swarm {
public:
    /// Where particles are born in this frame.
    struct Source {
        Affine placement;
        /// How far the object has come since the frame before.
        Vec2 travel;
        const ParticleOverrides& overrides;
    };

    Swarm(const ParticleEffect& effect, const Emitter& emitter);

    /// Begins the effect's first lap. Particles that are alive stay.
    void Start();
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }

    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    std::size_t Count() const { return particles_.size(); }
    float LeastTimeScale() const { return emitter_->leastTimeScale; }

    void Advance(float seconds, const Source& source);
    void Draw(Painter& painter, const Affine& placement, Color tint) const;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// Negative x for a mirrored one.
        Vec2 scale;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float life = 0;
        Color color;
        const Sprite* picture = nullptr;
    };

    void EmitBurst(const Source& source);
    void EmitStream(float seconds, const Source& source);
    /// `share` says where in the emitter's range of angles it flies, from 0 to 1.
    void Emit(const Source& source, float share, Vec2 shift, float age);
    void Move(Particle& particle, float seconds) const;
    void MeetFloor(Particle& particle) const;
    Affine PlacementOf(const Particle& particle, const Sprite& picture) const;

    const ParticleEffect* effect_;
    const Emitter* emitter_;
    std::vector<Particle> particles_;
    float lapTime_ = 0;
    /// The fraction of a particle that the stream still owes.
    float owed_ = 0;
    bool emitting_ = false;
    bool burstIsDue_ = false;
};

}  // namespace engine
