/*
 * Keeps the player inside the camera's view and makes him rebound from its edges. CheckTheWall()
 * handles ordinary movement, halving the speed on a rebound, and passes the spear's spin to
 * CheckTheWallForChargingSpinAttack(), which keeps full speed and also bounces off the floor. Both
 * correct the position first, then reverse the velocity only if it still points outward.
 */
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kWallInset = 2;
constexpr float kCeilingInset = 3;
constexpr float kReboundShare = -0.5f;
constexpr float kSpinHeight = 2;
constexpr float kHardSpinFall = -3;

float Ceiling() {
    return Cam::instance->screenSize.y - kCeilingInset;
}

/// Puts a fighter who has left the view's sides back, and says which wall that was: -1, 1, or 0 for none.
float KeepBetweenWalls(Transform& fighter) {
    const Vec2 position = fighter.Position();
    // screenSize.x serves as half the view's width: at 20 the room is 18, so a fighter 19 to the
    // right of the camera is set back to 18 and the result is 1.
    const float room = Cam::instance->screenSize.x - kWallInset;
    if (std::abs(position.x - Cam::X()) <= room) return 0;
    const float wall = position.x < Cam::X() ? -1.f : 1.f;
    fighter.SetPosition({Cam::X() + wall * room, position.y});
    return wall;
}

void ShowRebound(Vec2 point) {
    Generator::SpawnObj(Kind::Hit, point);
    Audio::Play(Sfx::Rebound);
}

}  // namespace

void Player::CheckTheWall() {
    if (at->IsIn(Kolvarin::SpecialMotionZero) && GetKindOfWeaponNumber() == WeaponFamily::Spear) {
        return CheckTheWallForChargingSpinAttack();
    }

    const Vec2 velocity = rb->Velocity();
    if (Position().y > Ceiling()) {
        tf->SetPosition({Position().x, Ceiling()});
        if (!attackingNow && velocity.y > 0) {
            rb->SetVelocityY(velocity.y * kReboundShare);
            ShowRebound(TF_CenterBone->Position());
        }
    }
    // KeepBetweenWalls() must stand first: it moves the player back, and testing attackingNow
    // before it would skip that during an attack. The product is positive only when he moves into
    // the wall he crossed.
    if (KeepBetweenWalls(*tf) * velocity.x > 0 && !attackingNow) {
        rb->SetVelocityX(velocity.x * kReboundShare);
        ShowRebound(TF_CenterBone->Position());
        if (currentOnTheFloorFlag) at->Play(Kolvarin::Damaged, 0);
    }
}

// The spin loses no speed: it bounces around the view until its clip ends.
void Player::CheckTheWallForChargingSpinAttack() {
    const Vec2 velocity = rb->Velocity();
    const Vec2 corner = Cam::instance->screenSize;
    if (Position().y > Ceiling()) {
        tf->SetPosition({Position().x, Ceiling()});
        if (velocity.y > 0) ShowRebound({TF_CenterBone->Position().x, corner.y - 1});
        // Taking the absolute value forces the spin downward even if it was already falling, so it
        // cannot be flipped back up into the ceiling.
        rb->SetVelocityY(-std::abs(velocity.y));
    } else if (Position().y < kSpinHeight) {
        tf->SetPosition({Position().x, kSpinHeight});
        if (velocity.y < kHardSpinFall) Impacts::HardBounce(Position().x, 0.9f, 1.1f);
        rb->SetVelocityY(std::abs(velocity.y));
    }

    const float wall = KeepBetweenWalls(*tf);
    if (wall * velocity.x <= 0) return;
    rb->SetVelocityX(-velocity.x);
    FaceRight(wall < 0);
    // The blow's push is mirrored along with the facing, so targets are thrown the way the spin
    // now travels.
    SCRT_AttackInfo->force.x = -SCRT_AttackInfo->force.x;
    ShowRebound({Cam::X() + wall * (corner.x - 1), TF_CenterBone->Position().y});
}

}  // namespace game
