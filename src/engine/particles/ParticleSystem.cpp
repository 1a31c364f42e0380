/*
 * Runs one `Swarm` for each emitter of an effect. `Play` only marks a fresh start; the work is
 * done in `LateUpdate`, which measures how far the object came, advances the swarms and ends the
 * run once none is alive. `Draw` hands the object's current placement and tint to the same swarms.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.05f;
// An object that has come farther in one frame was put there, and leaves nothing along the way.
constexpr float kLongestTravel = 6;

}  // namespace

ParticleSystem::ParticleSystem(const ParticleEffect& effect) : effect_(effect) {
    swarms_.reserve(effect.emitters.size());
    for (const Emitter& emitter : effect.emitters) swarms_.emplace_back(effect, emitter);
}

void ParticleSystem::Play() {
    for (Swarm& swarm : swarms_) swarm.Start();
    // Otherwise the way from where the object last played would count as travel.
    lastPosition_.reset();
    playing_ = true;
}

void ParticleSystem::Stop() {
    for (Swarm& swarm : swarms_) swarm.Stop();
}

void ParticleSystem::Clear() {
    for (Swarm& swarm : swarms_) swarm.Clear();
}

std::size_t ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const Swarm& swarm : swarms_) count += swarm.Count();
    return count;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
    playing_ = false;
}

void ParticleSystem::LateUpdate() {
    if (!playing_) return;

    const Affine placement = tf->WorldMatrix();
    const Vec2 travel = placement.origin - lastPosition_.value_or(placement.origin);
    const Swarm::Source source{placement, travel.Length() > kLongestTravel ? Vec2{} : travel, *this};
    // Only without particles left over, since prewarming would age those as well.
    if (!lastPosition_ && ParticleCount() == 0) Prewarm(source);
    lastPosition_ = placement.origin;

    // A pause gives 0 here. At time scale 0.1, an emitter with `leastTimeScale` 0.5 advances by
    // half the real time.
    const float realSeconds = Time::DeltaTime() > 0 ? Time::UnscaledDeltaTime() : 0;
    for (Swarm& swarm : swarms_)
        swarm.Advance(std::max(Time::DeltaTime(), realSeconds * swarm.LeastTimeScale()), source);

    // Settled before the callback, so that one calling `Play` leaves it true.
    playing_ = std::ranges::any_of(swarms_, &Swarm::IsAlive);
    if (!playing_ && onStopped) onStopped();
}

void ParticleSystem::Prewarm(const Swarm::Source& source) {
    // A prewarm of 1 second takes 20 steps.
    for (long steps = std::lround(effect_.prewarm / kPrewarmStep); steps > 0; --steps) {
        for (Swarm& swarm : swarms_) swarm.Advance(kPrewarmStep, source);
    }
}

void ParticleSystem::Draw(Painter& painter) const {
    if (!playing_) return;
    const Affine placement = tf->WorldMatrix();
    const Color tint = ShownColor();
    for (const Swarm& swarm : swarms_) swarm.Draw(painter, placement, tint);
}

}  // namespace engine
