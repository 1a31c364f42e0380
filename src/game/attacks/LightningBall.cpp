/*
 * Flies a ball that bounces between the floor and a line near the top of the view until it hits a
 * fighter, bursts on the floor or leaves the view. One spawn value, the mode, decides which of
 * these apply.
 */
#include "game/attacks/LightningBall.h"

#include "game/core/Cam.h"
#include "game/core/Impacts.h"

namespace game {
namespace {

constexpr float kFloorLine = 1;
/// As a share of the height of the view's top edge.
constexpr float kCeilingLine = 0.92f;

}  // namespace

void LightningBall::Init(const Spawn& spawn) {
    Fire(spawn);
    SCRT_AttackInfo->force = rb->Velocity();
    SCRT_AttackInfo->chance = spawn[4];
    SCRT_AttackInfo->time = spawn[5];

    const float mode = spawn[6];
    passThrough_ = nature_.canPierce && mode == kPassThrough;
    justExplosion_ = mode == kBurstOnTheFloor;
    // The mode also serves as a number of seconds: with 3, the ceiling turns the ball back for 3
    // seconds, and after that the ball flies on upward.
    dontBounceTime_ = Time::Now() + mode;
    StartRoutine(CO_CheckBounce());
}

void LightningBall::OnTriggerEnter(Collider& other) {
    if (IsFighter(other) && !passThrough_) DeActive();
}

Routine LightningBall::CO_CheckBounce() {
    while (!HasLeftTheView(nature_.viewMargin)) {
        co_await NextStep;
        // Only a rising ball counts, or one just turned back would be flipped again while still
        // above the line.
        if (tf->Position().y > kCeilingLine * Cam::instance->screenSize.y && rb->Velocity().y > 0) {
            if (Time::Now() < dontBounceTime_) Bounce();
        } else if (IsFallingBelow(kFloorLine)) {
            Impacts::SmashGround(tf->Position().x);
            if (justExplosion_) break;
            Bounce();
        }
    }
    DeActive();
}

void LightningBall::Bounce() {
    rb->SetVelocityY(-rb->Velocity().y);
    // The push has to follow the new course, or a hit after a bounce would throw the body the old
    // way.
    SCRT_AttackInfo->force = rb->Velocity();
}

}  // namespace game
