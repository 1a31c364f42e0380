#include "game/bosses/MechShieldPiece.h"

#include "game/core/Calc.h"
#include "game/core/Cam.h"
#include "game/core/YieldInstructionCache.h"

namespace game {
namespace {

constexpr float kSpin = 2000;
constexpr float kLongestFlight = 3;
/// Of the push that a plate gives, as a share of its flight.
constexpr float kSidewaysPush = 0.3f;

}  // namespace

void MechShieldPiece::Init(const Spawn& spawn) {
    SCRT_AttackInfo->kindOfWeapon = WeaponFamily::Bow;
    SCRT_AttackInfo->power = spawn.Int(2);
    const Vec2 velocity = Calc::AngleToVelocity(spawn[0]) * spawn[1];
    rb->SetVelocity(velocity);
    rb->SetAngularVelocity(kSpin);
    SCRT_AttackInfo->force = {kSidewaysPush * velocity.x, velocity.y};
    StartRoutine(IE_DeActiveTimer());
}

// Once it is out of the view it can hurt no one.
Routine MechShieldPiece::IE_DeActiveTimer() {
    const double end = Time::Now() + kLongestFlight;
    while (Time::Now() < end) {
        co_await NextStep;
        const Vec2 at = tf->Position();
        const Vec2 velocity = rb->Velocity();
        const Vec2 view = Cam::instance->screenSize;
        const bool gone = (at.x < Cam::X() - view.x && velocity.x < 0) ||
                          (at.x > Cam::X() + view.x && velocity.x > 0) || (at.y > view.y && velocity.y > 0);
        if (gone) break;
    }
    DeActive();
}

void MechShieldPiece::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::Player)) DeActive();
}

}  // namespace game
