/*
 * Runs two independent routines from the moment it is enabled: one steers, the other drops bombs.
 * They share the x scale, which the steering sets from the velocity and BombVelocity reads to tell
 * left from right. The timed drop asks only for the straight-down angle, where the facing makes no
 * difference.
 */
#include "game/bosses/MechBombGenerator.h"

#include "game/core/Audio.h"
#include "game/core/Calc.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/YieldInstructionCache.h"

namespace game {
namespace {

constexpr float kPatrolSpeed = 30;
constexpr float kFirstSpeed = 20;
constexpr float kBombPower = 100;
constexpr float kBetweenBombs = 2;
constexpr float kFuse = 3.5f;
constexpr int kStraightDown = -90;
constexpr int kSlowestBomb = 50;
constexpr int kFastestBomb = 100;

}  // namespace

void MechBombGenerator::OnEnable() {
    mechBombGeneratorMoveSpeed = kPatrolSpeed;
    mechBombMoveSpeed = kFastestBomb;
    attackPower = kBombPower;
    // The first run goes left at 20; the patrol speed of 30 takes over at the first turn.
    rb->SetVelocity({-kFirstSpeed, 0});
    tf->SetPosition({0, Cam::instance->screenSize.y});
    StartRoutine(IE_Moving());
    StartRoutine(IE_Shoot());
}

Routine MechBombGenerator::IE_Moving() {
    while (true) {
        const float x = tf->Position().x;
        const float edge = Cam::instance->screenSize.x;
        const float heading = rb->Velocity().x;
        // The heading is tested as well as the place, so a carrier already on its way back is not
        // turned again while it is still beyond the edge.
        if (x < Cam::X() - edge && heading < 0) {
            rb->SetVelocity({mechBombGeneratorMoveSpeed, 0});
        } else if (x > Cam::X() + edge && heading > 0) {
            rb->SetVelocity({-mechBombGeneratorMoveSpeed, 0});
        }
        // It faces its way, as every fighter does: a positive x scale looks left.
        tf->SetLocalScale({rb->Velocity().x < 0 ? 1.f : -1.f, 1});
        co_await NextStep;
    }
}

Routine MechBombGenerator::IE_Shoot() {
    while (true) {
        co_await WaitForSeconds(kBetweenBombs);
        ShootMechBomb(kStraightDown);
    }
}

void MechBombGenerator::ShootMechBomb(int angle) {
    // Drawn before BombVelocity is called, since that scales its direction by this member.
    mechBombMoveSpeed = static_cast<float>(Random::Int(kSlowestBomb, kFastestBomb));
    const Vec2 velocity = BombVelocity(angle);
    Generator::SpawnObj(Kind::MechBomb, tf->Position(), {velocity.x, velocity.y, kFuse, attackPower});
    Audio::Play(Sfx::PlasmaShot);
}

Vec2 MechBombGenerator::BombVelocity(int angle) const {
    const bool facesLeft = tf->LocalScale().x > 0;
    // Takes the angle for the faced side: 30 becomes 160 when it faces left and 20 when it faces
    // right, both 20 degrees above level.
    const auto toFacedSide = [&](float left, float right) {
        return Calc::AngleToVelocity(facesLeft ? left : right) * mechBombMoveSpeed;
    };
    switch (angle) {
        case kStraightDown: return Calc::AngleToVelocity(-90) * mechBombMoveSpeed;
        case -30: return toFacedSide(-160, -20);
        case 30: return toFacedSide(160, 20);
        case 360: return toFacedSide(180, 0);
        case 0: return {facesLeft ? -mechBombMoveSpeed : mechBombMoveSpeed, 0};
        default: return {};
    }
}

}  // namespace game
