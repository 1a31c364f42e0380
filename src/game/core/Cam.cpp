/*
 * Moves the view on two levels: following the hero and zooming on a death place the rig, while a
 * shake displaces only the camera below it, so a shake never shifts the rig's path. `Init` stops
 * the running routines before it resets both levels, or they would move the view again afterwards.
 */
#include "game/core/Cam.h"

#include "engine/draw/Camera.h"
#include "game/core/GM.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kFollowSharePerStep = 0.013f;
constexpr float kZoomTolerance = 0.1f;

}  // namespace

void Cam::Awake() {
    screenSize = cam->View().max;
}

void Cam::Init() {
    StopAllRoutines();
    Time::SetScale(1);
    cam->tf->SetLocalPosition({});
    cam->orthographicSize = defaultZoomAmount;
    tf->SetPosition({0, kHeight});
}

void Cam::FixedUpdate() {
    if (!GM::instance->playerIsActive) return;
    // Each step covers 1.3% of the distance left: 10 units behind, the rig moves 0.13.
    tf->SetPosition(Lerp(tf->Position(), {Player::instance->Position().x, kHeight}, kFollowSharePerStep));
}

void Cam::Shake(float duration, float mag) {
    instance->StartRoutine(instance->IE_Shake(duration, mag));
}

Routine Cam::IE_Shake(float duration, float mag) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::FixedDeltaTime()) {
        cam->tf->SetLocalPosition(Vec2{Random::Float(-1, 1), Random::Float(-1, 1)} * mag);
        co_await NextStep;
    }
    cam->tf->SetLocalPosition({});
}

void Cam::ZoomInAndOutForCharacterDie(Transform& TF_Target, bool slowmotionOff) {
    StartRoutine(IE_ZoomInAndOutForCharacterDie(&TF_Target, slowmotionOff));
}

// In real time, because the death's slow motion runs alongside; and frame by frame, so that the zoom is even.
Routine Cam::IE_ZoomInAndOutForCharacterDie(Transform* TF_Target, bool slowmotionOff) {
    const float leftPerStep = 1 - Time::kUnscaledStep * (slowmotionOff ? 20.f : 3.f);
    const float hold = slowmotionOff ? 0.5f : 1.f;
    // Each frame takes a share of what is left, so the target itself is never quite reached; the
    // tolerance ends the loop.
    while (cam->orthographicSize > targetZoomAmount + kZoomTolerance) {
        // A frame two steps long keeps the square of `leftPerStep`, just as two single steps
        // would.
        const float left = std::pow(leftPerStep, Time::UnscaledDeltaTime() / Time::kUnscaledStep);
        cam->orthographicSize = Lerp(targetZoomAmount, cam->orthographicSize, left);
        tf->SetPosition(TF_Target->Position());
        co_await NextFrame;
    }
    co_await RealSeconds(hold);
    cam->orthographicSize = defaultZoomAmount;
    // Only the height snaps back. The x stays at the target, and the following goes on from there.
    tf->SetPosition({X(), kHeight});
}

}  // namespace game
