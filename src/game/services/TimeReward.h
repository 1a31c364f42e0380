#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"

namespace game {

/// What a video pays, as its button asked.
enum class VideoReward { FiveGems, Resurrection, DoubleGems };

/// Pays the rewarded videos, and a free gem whenever its timer has run out, even across runs of the game.
class TimeReward : public Component, public Singleton<TimeReward> {
public:
    /// Between one free gem and the next, on the clock.
    int rewardItemCoolTime = 600;

    /// The free gem's control. It answers only while a gem waits to be taken.
    Button* img = nullptr;
    GameObject* GO_IMG_Gem = nullptr;
    Image* IMG_Gem = nullptr;
    Image* IMG_TimeRewardFiller = nullptr;
    Label* TXT_Timer = nullptr;

    /// Seconds until the free gem.
    int resulttimestamp = 0;
    VideoReward kindOfVideoRewardAd = VideoReward::FiveGems;

    void Init();
    void SetRewardItemTime() const;
    void GetTimeReward();

    /// The five-gem offer of the equipment panel: shown when `swt`, a video is loaded and the last one is not too
    /// recent.
    static void ShowBTN_PlayVideoRewardAd(bool swt);
    static void ShowBTN_PlayVideoRewardAdForResurrection(bool swt);
    /// Bound to the three video buttons.
    void ShowVideoRewardAd(VideoReward num);
    /// The video has been watched to its end.
    void GetVideoRewardAd() const;

private:
    Routine IE_ShowRewardTime();
    Routine IE_GetTimeReward() const;
    void ShowTimeLeft(int seconds) const;
    void OfferTheGem();

    int rewardImageNumber = 0;
};

}  // namespace game
