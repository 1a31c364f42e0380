/*
 * A hit starts two routines: one holds and then fades the lost part, the other shakes the bar and
 * flashes its fill. Both change state that outlives them, so Settle has to follow whenever they
 * are stopped early.
 */
#include "game/screens/HPcontroller.h"

namespace game {
namespace {

constexpr float kLossHoldSeconds = 0.5f;
constexpr float kLossFadeSeconds = 0.2f;
constexpr float kShakesPerSecond = 15;

}  // namespace

void HPcontroller::Awake() {
    orgPos_ = tf->LocalPosition();
}

void HPcontroller::ShowHP(float lastHP, float hp, float range) {
    tf->opacity = 1;
    IMG_HP->SetFillAmount(hp / range);
    IMG_HP_BG->SetFillAmount(lastHP / range);
    // A second hit starts the hold afresh, so the newest loss gets its full time.
    RestartRoutine(co_, IE_ShowHP());
    StartRoutine(IE_SplashEffect());
}

void HPcontroller::Refill() {
    ResetGage();
    tf->opacity = 1;
    IMG_HP->SetFillAmount(1);
}

void HPcontroller::ResetGage() {
    StopAllRoutines();
    Settle();
    tf->opacity = 0;
    IMG_HP->SetFillAmount(0);
    IMG_HP_BG->SetFillAmount(0);
}

// In real time, so that it keeps its pace through the slow motion of the hit.
Routine HPcontroller::IE_ShowHP() {
    float& alpha = IMG_HP_BG->color.a;
    alpha = 1;
    co_await RealSeconds(kLossHoldSeconds);
    while (alpha > 0) {
        co_await NextFrame;
        alpha = Clamp01(alpha - Time::UnscaledDeltaTime() / kLossFadeSeconds);
    }
    // A bar that is empty disappears once the loss has faded.
    if (IMG_HP->FillAmount() == 0) tf->opacity = 0;
}

Routine HPcontroller::IE_SplashEffect() {
    // Lasts about a fifteenth of a second: with a step of 0.02 seconds, t runs 0, 0.3, 0.6, 0.9.
    for (float t = 0; t < 1; t += Time::FixedDeltaTime() * kShakesPerSecond) {
        IMG_HP->color.a = t;
        tf->SetLocalPosition(orgPos_ + Vec2{Random::Float(-kShake, kShake), Random::Float(-kShake, upwardShake_)});
        co_await NextStep;
    }
    Settle();
}

void HPcontroller::Settle() {
    tf->SetLocalPosition(orgPos_);
    IMG_HP->color.a = 1;
}

}  // namespace game
