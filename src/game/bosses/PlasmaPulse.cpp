/*
 * Launches a pulse, lets drag slow it, and turns it into lightning balls. Init derives the drag,
 * the burst threshold and the balls' speed from the launch speed, then picks the directions and
 * starts the watch that ends in Burst. Touching a fighter ends the pulse without any balls.
 */
#include "game/bosses/PlasmaPulse.h"

#include "game/core/Audio.h"
#include "game/core/Generator.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/YieldInstructionCache.h"

namespace game {
namespace {

// Not unit vectors: a diagonal ball flies faster than one along the axes.
constexpr std::array<Vec2, 8> velocityList{
    Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{-1, 1}, Vec2{0, -1}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{1, 0},
};
constexpr std::span<const Vec2> kAll{velocityList};
// These views are cut by position, so the list must keep its diagonals in the first four places
// and its axes in the last four.
constexpr std::span<const Vec2> kDiagonals = kAll.first(4);
constexpr std::span<const Vec2> kAxes = kAll.last(4);

constexpr int kEveryWayAboveLevel = 6;
constexpr float kLowest = 1.4f;
constexpr float kLiftedTo = 1.5f;
constexpr float kBallSpeedShare = 0.7f;
constexpr float kLeastDrag = 1;

}  // namespace

void PlasmaPulse::Init(const Spawn& spawn) {
    Fire(spawn);
    const float speed = rb->Velocity().Length();
    // One number serves as drag and as burst threshold. Launched at 20, the pulse gets 1 to 1.6
    // and bursts once it is slower than that; its balls then get a speed of 14.
    linerDrag_ = speed * Random::Float(0.05f, 0.08f);
    lightningBallSpeed_ = kBallSpeedShare * speed;
    rb->SetAngularVelocity(0);
    // Only the drag is raised to 1, while the threshold keeps the smaller value: launched at 10,
    // the pulse bursts below a speed of 0.5 to 0.8.
    rb->SetDrag(std::max(linerDrag_, kLeastDrag));
    SCRT_AttackInfo->force = rb->Velocity();
    SCRT_AttackInfo->chance = spawn[4];
    SCRT_AttackInfo->time = spawn[5];
    SetShootType();
    StartRoutine(CO_CheckDistance());
}

// Past the sixth cloak it bursts every way.
void PlasmaPulse::SetShootType() {
    const bool everyWay = HiddenLevelController::instance->hiddenLevel > kEveryWayAboveLevel;
    const bool diagonals = !everyWay && Random::OneIn(2);
    directions_ = everyWay ? kAll : diagonals ? kDiagonals : kAxes;
    GO_Diagonals->SetActive(everyWay || diagonals);
    GO_Axes->SetActive(everyWay || !diagonals);
}

Routine PlasmaPulse::CO_CheckDistance() {
    while (true) {
        co_await NextStep;
        if (rb->Velocity().Length() < linerDrag_) break;
        if (tf->Position().y < kLowest) {
            tf->SetPosition({tf->Position().x, kLiftedTo});
            // A pulse that sinks too low bursts all eight ways, whatever SetShootType chose.
            directions_ = kAll;
            break;
        }
    }
    Burst();
}

void PlasmaPulse::Burst() {
    for (const Vec2 direction : directions_) {
        const Vec2 velocity = direction * lightningBallSpeed_;
        // Drawn anew for each ball: a pulse of power 100 gives balls of 80 to 100.
        const float power = static_cast<float>(SCRT_AttackInfo->power) * Random::Float(0.8f, 1);
        Generator::SpawnObj(
            Kind::LightningBall, tf->Position(),
            {Layers::EnemyAttacks, power, velocity.x, velocity.y, SCRT_AttackInfo->chance, SCRT_AttackInfo->time, -1});
    }
    Audio::Play(Sfx::Boom);
    DeActive();
}

// Its own hit is the record's: whoever it touches, it is spent.
void PlasmaPulse::OnTriggerEnter(Collider& other) {
    if (IsFighter(other)) DeActive();
}

}  // namespace game
