#include "game/services/TimeReward.h"

#include <fmt/core.h>

#include "game/core/Audio.h"
#include "game/core/Calc.h"
#include "game/core/GM.h"
#include "game/core/Pool.h"
#include "game/core/Saved.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/Player.h"
#include "game/screens/CanvasList.h"
#include "game/screens/Countdown.h"
#include "game/screens/FlyingGemImageForUI.h"
#include "game/screens/ResultScreen.h"
#include "game/screens/ShowGemCountForTheNextItem.h"
#include "game/screens/ShowVideoRewardGems.h"
#include "game/services/AdMobCtrl.h"
#include "game/services/AnalyticsManager.h"

namespace game {
namespace {

/// After five gems for a video, the offer rests for this long.
constexpr int kFiveGemsRestSeconds = 90;
constexpr int kSecondsPerHour = 3600;

void Resurrect() {
    CanvasList& hub = *CanvasList::instance;
    // The end of the game is called off: its gems are not paid yet, and it never reaches the title.
    Component::StopRoutine(Player::instance->CO_DeActive);
    hub.GO_PropsForTitle_Toggle(false);
    hub.GO_DeadScreenForHiddenBoss->SetActive(false);
    TimeReward::ShowBTN_PlayVideoRewardAdForResurrection(false);
    GM::instance->GO_BloodScreen->SetActive(false);
    Pool::instance->DestroyAllWeapons();
    Countdown::instance->Show();
    AnalyticsManager::instance->SendEvent("resurrection");
}

/// The seconds left of a wait that the game sets to `longest`. One that ends later was set by a clock that has since
/// been put back, or whose date was beyond 2038 to the save: it begins again, rather than last for years.
int SecondsLeft(SavedNumber end, int longest) {
    const int left = Calc::SecondsUntil(end.Get());
    if (left <= longest) return left;
    end.Set(Calc::RealTimeIn(longest));
    return longest;
}

void PayFiveGems() {
    Saved::rewardAdCoolTime.Set(Calc::RealTimeIn(kFiveGemsRestSeconds));
    CanvasList::instance->Panel_Equip_Toggle();
    ShowVideoRewardGems::instance->Show(ShowVideoRewardGems::kForAds);
    Audio::Play(UiSound::GemShower);
    AnalyticsManager::instance->SendEvent("getFiveGems");
}

void PayDoubleGems() {
    ResultScreen::instance->GetDoubleReward();
    constexpr std::string_view kNames[] = {"gemAmountInThisGame"};
    const int doubled[] = {GM::instance->gemAmountInThisGame};
    AnalyticsManager::instance->SendDictEvent("getDoubleGemReward", kNames, doubled);
}

}  // namespace

void TimeReward::ShowBTN_PlayVideoRewardAd(bool swt) {
    const bool rested = SecondsLeft(Saved::rewardAdCoolTime, kFiveGemsRestSeconds) <= 0;
    CanvasList::instance->GO_PlayVideoRewardAd->SetActive(swt && rested && AdMobCtrl::RewardedVideoIsLoaded());
}

void TimeReward::ShowBTN_PlayVideoRewardAdForResurrection(bool swt) {
    CanvasList::instance->GO_PlayVideoRewardAdForResurrection->SetActive(swt && AdMobCtrl::RewardedVideoIsLoaded());
}

void TimeReward::ShowVideoRewardAd(VideoReward num) {
    kindOfVideoRewardAd = num;
    CanvasList::instance->GO_PlayVideoRewardAd->SetActive(false);
    AdMobCtrl::instance->ShowRewardVideo();
}

void TimeReward::GetVideoRewardAd() const {
    switch (kindOfVideoRewardAd) {
        case VideoReward::DoubleGems: PayDoubleGems(); break;
        case VideoReward::Resurrection: Resurrect(); break;
        case VideoReward::FiveGems: PayFiveGems(); break;
    }
    // A video stands in for the next interstitial.
    Saved::AdsTimer.Set(0);
}

void TimeReward::Init() {
    if (!Saved::getRewardItemTime.IsSet()) SetRewardItemTime();
    StartRoutine(IE_ShowRewardTime());
}

void TimeReward::SetRewardItemTime() const {
    Saved::getRewardItemTime.Set(Calc::RealTimeIn(rewardItemCoolTime));
}

Routine TimeReward::IE_ShowRewardTime() {
    while (true) {
        resulttimestamp = SecondsLeft(Saved::getRewardItemTime, rewardItemCoolTime);
        if (resulttimestamp > 0) {
            ShowTimeLeft(resulttimestamp);
        } else if (!GO_IMG_Gem->ActiveSelf()) {
            OfferTheGem();
        }
        co_await RealSeconds(1);
    }
}

// Whole hours are dropped: the wait is meant to be shorter than one.
void TimeReward::ShowTimeLeft(int seconds) const {
    const int inHour = seconds % kSecondsPerHour;
    TXT_Timer->text = fmt::format("{:02}:{:02}", inHour / 60, inHour % 60);
    IMG_TimeRewardFiller->SetFillAmount(1 - static_cast<float>(seconds) / static_cast<float>(rewardItemCoolTime));
}

void TimeReward::OfferTheGem() {
    const Sprites::List gems = Sprites::instance->gemSpriteList;
    rewardImageNumber = Random::Int(0, static_cast<int>(gems.size()));
    IMG_Gem->sprite = gems[rewardImageNumber];
    GO_IMG_Gem->SetActive(true);
    img->SetEnabled(true);
    TXT_Timer->text.clear();
    IMG_TimeRewardFiller->SetFillAmount(1);
}

void TimeReward::GetTimeReward() {
    if (resulttimestamp > 0 || !GO_IMG_Gem->ActiveSelf()) return;
    GM::FlyingGemImageForUI(GO_IMG_Gem->Position(), ShowGemCountForTheNextItem::GemTarget(), rewardImageNumber,
                            FlyingGemImageForUI::kLarge);
    GO_IMG_Gem->SetActive(false);
    img->SetEnabled(false);
    IMG_TimeRewardFiller->SetFillAmount(0);
    TXT_Timer->text = "00:00";
    StartRoutine(IE_GetTimeReward());
}

Routine TimeReward::IE_GetTimeReward() const {
    GM::AddGem(1);
    Audio::Play(UiSound::GemShower);
    SetRewardItemTime();
    co_await RealSeconds(0.5f);
    GM::CheckMoreUnlockingEquips();
    if (!CanvasList::instance->TitleIsUp()) co_return;
    CanvasList::instance->GO_PropsForTitle_Toggle(true);
    CanvasList::instance->showConcentrationCircleForUI();
}

}  // namespace game
