#include "game/core/Audio.h"
#include "game/core/GM.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/Saved.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kShortestSlowMotion = 0.1f;
constexpr float kHitTimeScale = 0.02f;
constexpr float kHitSecondsPerPower = 0.0002f;
// A long slow motion, which means a death, opens with a freeze.
constexpr float kLongSlowMotion = 2;
constexpr float kFreezeSeconds = 0.2f;

}  // namespace

void GM::SlowMotion(float timeScale, float duration) {
    if (duration <= kShortestSlowMotion || duration <= instance->currentSlowMotionDuration_) return;
    instance->currentSlowMotionDuration_ = duration;
    instance->RestartRoutine(instance->CO_SlowMotion, instance->IE_SlowMotion(timeScale, duration));
}

void GM::SlowMotionForHit(int power, float share) {
    SlowMotion(kHitTimeScale, static_cast<float>(power) * share * kHitSecondsPerPower + kShortestSlowMotion);
}

Routine GM::IE_SlowMotion(float timeScale, float duration) {
    if (duration > kLongSlowMotion) {
        Time::SetScale(0);
        co_await RealSeconds(kFreezeSeconds);
    }
    Time::SetScale(timeScale);
    co_await RealSeconds(duration);
    RemoveSlowMotion();
}

void GM::RemoveSlowMotion() {
    StopRoutine(CO_SlowMotion);
    Time::SetScale(1);
    currentSlowMotionDuration_ = 0;
}

Routine GM::IE_ShowHint(Hint hint) {
    GameObject& panel = *instance->GO_HowToContol.at(static_cast<std::size_t>(hint));
    panel.SetActive(true);
    while (panel.ActiveSelf()) co_await NextFrame;
}

void GM::OnApplicationPause(bool paused) {
    if (paused) PauseGame();
}

void GM::PauseGame() {
    if (!GO_BTN_Pause->ActiveSelf() || Time::Scale() == 0) return;
    GO_BTN_Pause->SetActive(false);
    Audio::MasterSwitch(Audio::kOff);
    StartRoutine(IE_PauseGame());
}

// A slow motion is let run out first, so that the game always resumes at normal speed.
Routine GM::IE_PauseGame() {
    while (Time::Scale() != 1) co_await NextFrame;
    if (!Player::instance->IsAlive() || HiddenLevelController::instance->IsWon()) {
        // The hit that was being shown ended the game or the fight: there is nothing left to pause, and the screen
        // that follows waits for the player anyway.
        Audio::MasterSwitch(Saved::masterSwitch.Get());
        co_return;
    }
    GO_BTN_Resume->SetActive(true);
    Time::SetScale(0);
}

void GM::ResumeGame() {
    Time::SetScale(1);
    GO_BTN_Resume->SetActive(false);
    GO_BTN_Pause->SetActive(true);
    Audio::MasterSwitch(Saved::masterSwitch.Get());
}

}  // namespace game
