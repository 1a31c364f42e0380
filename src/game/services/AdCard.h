#pragma once

#include "engine/animation/PropertyAnimator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

class CardAd;

/// The ads of this machine: a card over every screen that holds the game while it is up. A rewarded card pays once
/// its countdown has run out; closed before that, it pays nothing.
class AdCard : public Component, public Singleton<AdCard> {
public:
    static constexpr int kRewardSeconds = 5;

    /// Full screen. It stays off while no ad is up, which lets the game run.
    GameObject* GO_Screen = nullptr;
    PropertyAnimator* at = nullptr;
    GameObject* GO_Countdown = nullptr;
    Image* IMG_CountdownFiller = nullptr;
    Label* TXT_Countdown = nullptr;
    /// Why to watch on.
    GameObject* GO_Promise = nullptr;
    /// The gold way out: the reward once it is earned, or simply on with the game.
    GameObject* GO_BTN_GetReward = nullptr;
    GameObject* GO_BTN_Continue = nullptr;
    /// Marks an ad that runs on the network's test ids.
    GameObject* GO_TestMark = nullptr;

    static bool IsUp() { return instance && instance->GO_Screen->ActiveSelf(); }

    void Show(CardAd& ad, bool rewarded);
    /// By the close control, the gold button or the back key.
    void BTN_Close();

    /// Runs `then` after `seconds` of real time, as the network would answer.
    void Later(float seconds, std::function<void()> then);

private:
    Routine IE_Countdown();
    Routine IE_Later(float seconds, std::function<void()> then);

    CardAd* playing_ = nullptr;
    bool earned_ = false;
    RoutineHandle co_;
};

}  // namespace game
