/*
 * Three routines and the collision handler work together through the body's velocity and
 * readyToStandUp. CO_MovingRobot rolls the robot up from its waiting clip, shoots it, and sets the
 * flag 2 seconds later. The next collision that leaves it slow enough clears the flag and plays
 * the stand-up clip. Meanwhile CO_CheckBounce turns it back at the sides and top of the view.
 */
#include "game/scenery/Robot_B01B_Bounce.h"

#include "game/core/Cam.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kShootingForce = 50;
constexpr float kFastestBounce = 40;
constexpr float kStandUpSpeed = 5;
constexpr float kEdgeMargin = 1;

}  // namespace

void Robot_B01B_Bounce::MovingStart() {
    rb->SetKinematic(false);
    StartRoutine(CO_ShotMovingWhenIReadyToStandUp());
    StartRoutine(CO_MovingRobot());
    StartRoutine(CO_CheckBounce());
}

void Robot_B01B_Bounce::OnCollisionEnter(const Collision& /*collision*/) {
    if (rb->Velocity().Length() > kFastestBounce) rb->SetVelocity(rb->Velocity().Normalized() * kFastestBounce);
    if (CanStandUp()) {
        readyToStandUp = false;
        at->Play(kStandUp);
    }
}

bool Robot_B01B_Bounce::CanStandUp() const {
    return readyToStandUp && rb->Velocity().Length() < kStandUpSpeed;
}

Routine Robot_B01B_Bounce::CO_MovingRobot() {
    while (true) {
        co_await NextStep;
        if (!at->IsIn(kWait)) continue;
        at->Play(kRollUp);
        co_await Seconds(0.5f);

        const Vec2 toHero = Player::instance->Position() - tf->Position();
        // Doubling the height steepens the shot without changing its speed: a hero 3 across and 2
        // up gives (3, 4), which becomes (30, 40).
        rb->SetVelocity(Vec2{toHero.x, 2 * toHero.y}.Normalized() * kShootingForce);
        co_await Seconds(2);
        readyToStandUp = true;
    }
}

Routine Robot_B01B_Bounce::CO_CheckBounce() {
    while (true) {
        co_await NextStep;
        const Vec2 limit = Cam::instance->screenSize - Vec2{kEdgeMargin, kEdgeMargin};
        const Vec2 place = tf->Position() - Vec2{Cam::X(), 0};
        const Vec2 velocity = rb->Velocity();
        // Only an outward velocity is reversed. A robot still outside on the next step would
        // otherwise be sent outward again.
        if (std::abs(place.x) > limit.x && place.x * velocity.x > 0) rb->SetVelocityX(-velocity.x);
        if (place.y > limit.y && velocity.y > 0) rb->SetVelocityY(-velocity.y);
    }
}

/// A robot that has come to rest meets nothing new, and would never stand up without this nudge.
Routine Robot_B01B_Bounce::CO_ShotMovingWhenIReadyToStandUp() {
    while (true) {
        const float turn = DeltaAngle(180, tf->Rotation()) + 180;
        // The push grows with the distance of the turn from 100: 90 gives -50 and 120 gives 100.
        if (CanStandUp()) rb->AddTorque((turn - 100) * 5);
        co_await Seconds(2);
    }
}

}  // namespace game
