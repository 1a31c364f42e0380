#include "game/bosses/MechShield.h"

#include "game/core/Audio.h"
#include "game/core/Generator.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/Humanoid.h"

namespace game {
namespace {

constexpr float angleList[] = {0, 45, 90, 135, 180};
constexpr float kHandTilt = 80;
constexpr float kWhirring = -4000;
constexpr float kIdling = -200;
/// How fast the whirr dies down, in degrees a second per second.
constexpr float kSpinDown = 2000;
constexpr float kPlatesHeight = 1;

}  // namespace

void MechShield::Init(Humanoid& parent) {
    SCRT_Parent = &parent;
    tf->SetLocalPosition({});
    tf->SetLocalRotation(kHandTilt);
    rotationSpeed = kWhirring;
    StartRoutine(IE_RotateCenterOrb());
}

// A blow spins it up too, and it takes a couple of seconds to die down to its idle whirr.
Routine MechShield::IE_RotateCenterOrb() {
    while (true) {
        const float step = Time::FixedDeltaTime();
        if (SCRT_Parent->at->IsIn(Kolvarin::SpecialMotionZero)) {
            rotationSpeed = kWhirring;
        } else {
            rotationSpeed = rotationSpeed < kIdling ? rotationSpeed + kSpinDown * step : kIdling;
        }
        TF_CenterOrb->SetLocalRotation(std::remainder(TF_CenterOrb->LocalRotation() + rotationSpeed * step, 360.f));
        co_await NextStep;
    }
}

void MechShield::Shoot(float speed, int power) const {
    for (const float angle : angleList) {
        Generator::SpawnObj(Kind::MechShieldPiece, {tf->Position().x, kPlatesHeight}, {angle, speed, power, 0});
    }
}

void MechShield::AttackingNowOFF() {
    SCRT_Parent->attackingNow = false;
}

void MechShield::PlaySoundMechShield() {
    Audio::PlaySFX(Sfx::MotorRev, 1, 1.1f);
}

void MechShield::PlaySound(int sound) {
    Audio::PlaySFX(Sfx{sound}, 0.9f, 1.1f);
}

}  // namespace game
