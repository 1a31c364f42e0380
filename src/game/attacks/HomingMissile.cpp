/*
 * Holds the steering and the endings that the homing missiles share. A derived missile sets its
 * speed and turn rate, then steers by `Chase` or by its own loop, while the fuse and the floor
 * watch run beside it if it asked for them. A fighter's touch and the fuse end in `Burst`; the
 * floor and the far edge of the view end the missile without one.
 */
#include "game/attacks/HomingMissile.h"

#include "game/core/Audio.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kViewMargin = 20;

}  // namespace

// The enemies' missiles carry no damage tag and deal their own hit. The hero's is read by the hit box that it enters.
void HomingMissile::OnTriggerEnter(Collider& other) {
    if (!IsFighter(other)) return;
    SCRT_AttackInfo->force = rb->Velocity();
    if (IsHostile()) Player::instance->Damaged(*SCRT_AttackInfo);
    Burst();
}

void HomingMissile::TurnToward(Vec2 point) {
    const float turn = DeltaAngle(tf->Rotation(), (point - tf->Position()).Angle());
    // Turns by a share of the angle still left, so the turn slows as the missile lines up. At a
    // rate of 2 and a step of 0.02 seconds, a missile 90 degrees off turns 3.6. The clamp keeps a
    // high rate from swinging it past the target.
    tf->SetRotation(tf->Rotation() + turn * Clamp01(Time::FixedDeltaTime() * rotationSpeed_));
}

void HomingMissile::Cruise() {
    rb->SetVelocity(Vec2::FromAngle(tf->Rotation()) * (Time::FixedDeltaTime() * speed_));
}

Routine HomingMissile::Chase(Ref<Transform> target) {
    // Once the target is gone the steering ends, and the missile keeps its last course until
    // something else stops it.
    while (target) {
        TurnToward(target->Position());
        Cruise();
        co_await NextStep;
    }
}

Routine HomingMissile::ExplosionTimer(float seconds) {
    co_await WaitForSeconds(seconds);
    Burst();
}

Routine HomingMissile::CO_CheckHitGround(float floorLine) {
    while (!HasLeftTheView(kViewMargin)) {
        co_await NextStep;
        if (IsFallingBelow(floorLine)) {
            Impacts::SmashGround(tf->Position().x);
            break;
        }
    }
    DeActive();
}

void HomingMissile::Burst() {
    Generator::SpawnObj(Kind::Burst, tf->Position());
    Audio::Play(Sfx::Pop);
    DeActive();
}

}  // namespace game
