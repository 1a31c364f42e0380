/*
 * Gives birth to the particles of one emitter, moves them, removes them and draws them. `Advance`
 * deals with the existing ones first, then emits the lap's burst and stream, and last decides
 * whether emission goes on. `Emit` picks a particle's starting values once. A `local` particle is
 * kept in the object's space and placed anew by each `Draw`; the others are put into the world at
 * birth and stay behind when the object moves.
 */
#include "engine/particles/Swarm.h"

namespace engine {
namespace {

// What a particle keeps of its speed and its spin when it hits the floor.
constexpr float kRebound = 0.35f;
constexpr float kSlide = 0.6f;

constexpr float kSwaysPerSecond = 0.35f;
// For reckoning how many particles a moving emitter has alive.
constexpr float kUsualTravelSpeed = 60;

float Chance() {
    return Random::Looks().Float(0, 1);
}

}  // namespace

// There is room for the effect to be played again while it still shows, so the list does not grow during play.
Swarm::Swarm(const ParticleEffect& effect, const Emitter& emitter) : effect_(&effect), emitter_(&emitter) {
    const float life = std::max(emitter.life.from, emitter.life.to);
    // Bursts of several laps can be alive at once: a looping effect with life 2.5 and duration 1
    // gets room for 1 + 3 of them.
    const float bursts = 1 + (effect.loop ? std::ceil(life / effect.duration) : 1);
    const float stream = emitter.rate + emitter.perUnit * kUsualTravelSpeed;
    particles_.reserve(static_cast<std::size_t>(emitter.burst.to * bursts + stream * life) + 2);
}

void Swarm::Start() {
    lapTime_ = 0;
    owed_ = 0;
    emitting_ = true;
    burstIsDue_ = true;
}

void Swarm::Advance(float seconds, const Source& source) {
    // This must come before emission, because new particles have already been moved through their
    // own share of the frame.
    for (Particle& particle : particles_) Move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_) return;

    lapTime_ += seconds;
    if (burstIsDue_ && lapTime_ >= emitter_->delay) EmitBurst(source);
    EmitStream(seconds, source);

    if (effect_->loop && lapTime_ >= effect_->duration) {
        // Keeping the remainder holds the rhythm: with duration 2, a lap time of 2.03 goes on from
        // 0.03.
        lapTime_ = std::fmod(lapTime_, effect_->duration);
        burstIsDue_ = true;
    }
    // Without a loop or a stream, emission ends with the burst instead of waiting for `duration`.
    const bool hasMore = effect_->loop || burstIsDue_ || emitter_->rate > 0 || emitter_->perUnit > 0;
    emitting_ = hasMore && lapTime_ < effect_->duration;
}

// Each particle gets a slice of the angles to itself: left to chance, a few would often all fly the same way.
void Swarm::EmitBurst(const Source& source) {
    burstIsDue_ = false;
    // A count of 0 skips the loop, and so the division. With 4 particles over 0 to 360 degrees,
    // the second flies between 90 and 180.
    const float count = std::round(emitter_->burst.Pick());
    for (int i = 0; i < static_cast<int>(count); ++i) Emit(source, (static_cast<float>(i) + Chance()) / count, {}, 0);
}

// The particles of one frame are spread over its time and its path, or they would come in clumps.
void Swarm::EmitStream(float seconds, const Source& source) {
    const float due = emitter_->rate * seconds + emitter_->perUnit * source.travel.Length();
    // The fraction is carried to the next frame, so low rates still emit. With 0.5 owed and 2 due,
    // two particles are born, 0.75 and 0.25 of the frame ago, and 0.5 stays owed. When nothing is
    // due, less than 1 is owed and the division is not reached.
    for (owed_ += due; owed_ >= 1;) {
        owed_ -= 1;
        const float ago = owed_ / due;
        Emit(source, Chance(), source.travel * -ago, seconds * ago);
    }
}

void Swarm::Emit(const Source& source, float share, Vec2 shift, float age) {
    const Emitter& emitter = *emitter_;
    const ParticleOverrides chosen = emitter.fixed ? ParticleOverrides{} : source.overrides;
    const auto pictures = chosen.pictures.empty() ? std::span(emitter.pictures) : chosen.pictures;
    // The shift stands on the left, so it applies in the world and is not turned or scaled by the
    // object.
    const Affine space = emitter.local ? Affine{} : Affine::From(shift) * source.placement;

    const Vec2 direction = Vec2::FromAngle(Lerp(emitter.angle.from, emitter.angle.to, share));
    const Vec2 inBox{emitter.box.x * (Chance() - 0.5f), emitter.box.y * (Chance() - 0.5f)};
    // Only the y axis sets the size, so stretching the object along x leaves it alone.
    const float size = chosen.startSize.value_or(emitter.size).Pick() * space.yAxis.Length();
    // Two mirrorings cancel out, hence the `!=`.
    const bool mirrored = space.IsMirrored() != (emitter.mirror && Chance() < 0.5f);
    const float handedness = space.IsMirrored() ? -1 : 1;
    // An unturned y axis points to 90 degrees. An aligned picture takes its turn from the
    // velocity, which already contains the object's.
    const float objectRotation = emitter.align ? 0 : space.yAxis.Angle() - 90;

    Particle& particle = particles_.emplace_back();
    particle.position = space.Point(emitter.offset + inBox + direction * emitter.radius.Pick());
    particle.velocity = space.Direction(direction * emitter.speed.Pick());
    // A negative width would point an aligned picture's right side backward.
    particle.scale = {mirrored && !emitter.align ? -size : size, size * emitter.aspect};
    particle.rotation = objectRotation + emitter.rotation.Pick() * handedness;
    particle.spin = emitter.spin.Pick() * handedness;
    particle.life = chosen.startLifetime.value_or(emitter.life).Pick();
    particle.color = chosen.startColor.value_or(emitter.color).Pick();
    particle.picture = pictures[Random::Looks().Int(0, static_cast<int>(pictures.size()))];
    // Carries the particle from its moment of birth to the end of the frame.
    Move(particle, age + emitter.headStart);
}

void Swarm::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.velocity.y -= emitter_->gravity * seconds;
    // Dividing can slow a particle but never reverse it: drag 4 over 0.5 seconds leaves a third of
    // the speed, where subtracting would overshoot.
    particle.velocity *= 1 / (1 + emitter_->drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    if (emitter_->floor != Emitter::Floor::Ignore && particle.position.y < 0) MeetFloor(particle);
}

void Swarm::MeetFloor(Particle& particle) const {
    particle.position.y = 0;
    // `Advance` then removes it with those that have lived out their lives.
    if (emitter_->floor == Emitter::Floor::Kill) particle.age = particle.life;
    // The bounce always goes upward: falling at 10, it rises at 3.5.
    particle.velocity = {particle.velocity.x * kSlide, std::abs(particle.velocity.y) * kRebound};
    particle.spin *= kSlide;
}

void Swarm::Draw(Painter& painter, const Affine& placement, Color tint) const {
    const Emitter& emitter = *emitter_;
    for (const Particle& particle : particles_) {
        // `headStart` or the floor can end a particle at birth, and it stays in the list until the
        // next `Advance`.
        if (particle.age >= particle.life) continue;
        const float progress = particle.age / particle.life;
        // With 4 pictures, progress 0.6 gives 2, the third picture. A flipbook uses the emitter's
        // own pictures even when others were chosen at birth.
        const auto frame = static_cast<std::size_t>(progress * static_cast<float>(emitter.pictures.size()));
        const Sprite& picture =
            emitter.flipbook ? *emitter.pictures[std::min(frame, emitter.pictures.size() - 1)] : *particle.picture;
        Color color = particle.color * emitter.colorOverLife.At(progress) * tint;
        color.a *= emitter.alphaOverLife.At(progress);
        const Affine own = PlacementOf(particle, picture);
        painter.Draw(picture, emitter.local ? placement * own : own, color, emitter.blend);
    }
}

Affine Swarm::PlacementOf(const Particle& particle, const Sprite& picture) const {
    Vec2 scale = particle.scale * emitter_->sizeOverLife.At(particle.age / particle.life);
    float rotation = particle.rotation;
    if (emitter_->align) {
        rotation += particle.velocity.Angle();
        scale.x += emitter_->stretch * particle.velocity.Length();
    }
    Vec2 position = particle.position;
    // Only the drawn position sways, so the drift never adds up in the motion.
    if (emitter_->sway != 0) {
        // No two particles have the same life and size, so no two sway in step.
        const float phase = (particle.life + particle.scale.y) * 1000;
        position.x += emitter_->sway * std::sin(phase + 2 * kPi * kSwaysPerSecond * particle.age);
    }
    const Vec2 drawn = picture.bounds.Size();
    // Makes `size` the length of the longer side: a 4 by 2 picture at size 1 is scaled by 0.25, to
    // 1 by 0.5.
    return Affine::From(position, rotation, scale / std::max(drawn.x, drawn.y));
}

}  // namespace engine
