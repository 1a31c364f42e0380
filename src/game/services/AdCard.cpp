/*
 * Runs one ad at a time on a shared card. Show keeps the ad and starts the countdown of a rewarded
 * one, whose end marks the reward as earned; BTN_Close takes the card down and reports the result
 * to the ad.
 */
#include "game/services/AdCard.h"

#include "game/core/Audio.h"
#include "game/services/DesktopAds.h"

namespace game {

void AdCard::Show(CardAd& ad, bool rewarded) {
    playing_ = &ad;
    earned_ = false;
    GO_Screen->SetActive(true);
    at->Play("AdShow", 0);
    GO_Countdown->SetActive(rewarded);
    GO_Promise->SetActive(rewarded);
    GO_BTN_GetReward->SetActive(false);
    GO_BTN_Continue->SetActive(!rewarded);
    StopRoutine(co_);
    if (rewarded) co_ = StartRoutine(IE_Countdown());
}

Routine AdCard::IE_Countdown() {
    for (int left = kRewardSeconds; left > 0; --left) {
        TXT_Countdown->text = std::to_string(left);
        for (float elapsed = 0; elapsed < 1; elapsed += Time::UnscaledDeltaTime()) {
            // Fills evenly across the whole seconds: with 3 left and 0.5 s elapsed it is (2 + 0.5)
            // / 5, or half.
            IMG_CountdownFiller->SetFillAmount((static_cast<float>(kRewardSeconds - left) + elapsed) / kRewardSeconds);
            co_await NextFrame;
        }
    }
    earned_ = true;
    GO_Countdown->SetActive(false);
    GO_Promise->SetActive(false);
    GO_BTN_GetReward->SetActive(true);
    Audio::Play(UiSound::Unlock);
}

void AdCard::BTN_Close() {
    if (!IsUp()) return;
    StopRoutine(co_);
    GO_Screen->SetActive(false);
    CardAd* ad = std::exchange(playing_, nullptr);
    // The result is captured by value, because the next Show resets earned_.
    Later(0, [ad, earned = earned_] { ad->Finished(earned); });
}

void AdCard::Later(float seconds, std::function<void()> then) {
    StartRoutine(IE_Later(seconds, std::move(then)));
}

Routine AdCard::IE_Later(float seconds, std::function<void()> then) {
    co_await RealSeconds(seconds);
    then();
}

}  // namespace game
