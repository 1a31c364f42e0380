/*
 * Runs the veil's pulse and the heartbeat from the moment the object is enabled until it is
 * disabled.
 */
#include "game/screens/BloodScreen.h"

#include "game/core/Audio.h"

namespace game {
namespace {

constexpr float kOnsetSeconds = 0.2f;
constexpr float kPulseSeconds = 1.2f;
constexpr float kDimmest = 0.2f;
constexpr float kBrightest = 0.5f;
constexpr float kAlphaPerGrey = 1.5f;

}  // namespace

void BloodScreen::OnEnable() {
    StartRoutine(Show());
    if (!Audio::Source(LoopSound::Heartbeat).IsPlaying()) Audio::Play(LoopSound::Heartbeat);
}

void BloodScreen::OnDisable() {
    // When the scene ends, the sounds may be gone first.
    if (Audio::instance) Audio::Stop(LoopSound::Heartbeat);
}

Routine BloodScreen::Show() {
    img->color = {kDimmest, kDimmest, kDimmest, kDimmest};
    co_await Seconds(kOnsetSeconds);
    for (float phase = 0;; phase = std::fmod(phase + Time::DeltaTime() / kPulseSeconds, 1.f)) {
        // A triangle wave: phase 0 gives kDimmest, 0.5 gives kBrightest, and toward 1 it sinks to
        // kDimmest again, so the wrap to 0 does not show. The alpha below thus runs from 0.3 to
        // 0.75.
        const float grey = Lerp(kBrightest, kDimmest, std::abs(2 * phase - 1));
        img->color = {grey, grey, grey, grey * kAlphaPerGrey};
        co_await NextFrame;
    }
}

}  // namespace game
