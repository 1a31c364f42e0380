/*
 * Keeps ads ready by loading each kind at start, again whenever one is closed, and once more when
 * the network returns. Init picks the ids and wires the events before the first requests; after
 * that the client's callbacks drive the reloading, while finished games are counted in a saved
 * value that decides when an interstitial is tried.
 */
#include "game/services/AdMobCtrl.h"

#include <algorithm>

#include "engine/system/Device.h"
#include "game/core/Saved.h"
#include "game/core/YieldInstructionCache.h"
#include "game/screens/CanvasList.h"
#include "game/services/Reachability.h"
#include "game/services/TimeReward.h"

namespace game {
namespace {

constexpr float kNetworkCheckSeconds = 2;

// The third game over tries an interstitial on one draw out of two, the fourth always.
constexpr int kFewestGamesBetweenAds = 2;
constexpr int kMostGamesBetweenAds = 4;

}  // namespace

bool AdMobCtrl::RewardedVideoIsLoaded() {
    const Ad* video = instance ? instance->rewardBasedVideo : nullptr;
    return video && video->IsLoaded();
}

void AdMobCtrl::Init() {
    Saved::uid.Set(Device::instance->UniqueId());
    // The ids have to be swapped before the client is initialised and the first ads are requested,
    // as both read them.
    if (std::ranges::find(testingDeviceList, Saved::uid.Get()) != testingDeviceList.end()) UseTestIds();
    client->Initialise(adUnitID);

    if (ShowRegularAdSwitch) {
        regularAD = &client->CreateInterstitial();
        regularAD->closed = [this] { HandleOnAdClosed(); };
        RequestRegularAd();
    }
    if (ShowRewardAdSwitch) {
        rewardBasedVideo = &client->RewardedVideo();
        rewardBasedVideo->rewarded = HandleRewardBasedVideoRewarded;
        rewardBasedVideo->closed = [this] { HandleRewardBasedVideoClosed(); };
        RequestRewardVideo();
    }
}

void AdMobCtrl::UseTestIds() {
    adUnitID = testAdUnitID;
    regularID = testRegularID;
    rewardID = testRewardID;
    GO_JustTXT_TestDevice->SetActive(true);
}

void AdMobCtrl::RequestRegularAd() {
    if (regularAD) regularAD->Load(regularID);
}

void AdMobCtrl::RequestRewardVideo() {
    if (rewardBasedVideo) rewardBasedVideo->Load(rewardID);
}

void AdMobCtrl::ShowRegularAD() {
    if (ShowRegularAdSwitch && regularAD && regularAD->IsLoaded()) regularAD->Show();
}

void AdMobCtrl::ShowRewardVideo() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
}

void AdMobCtrl::CountGameOver() {
    Saved::AdsTimer.Add(1);
    const int draw = Random::Int(kFewestGamesBetweenAds, kMostGamesBetweenAds);
    const int games = Saved::AdsTimer.Get();
    // The draw is 2 or 3. At 2 games both return; at 3 a draw of 3 returns and a draw of 2 goes
    // on; at 4 neither returns. A negative count also goes on, and so is set back to 0.
    if (draw >= games && games >= 0) return;
    Saved::AdsTimer.Set(0);
    instance->ShowRegularAD();
}

void AdMobCtrl::HandleRewardBasedVideoRewarded() {
    TimeReward::instance->GetVideoRewardAd();
}

void AdMobCtrl::CheckingNetwork() {
    if (!CO_CheckingNetwork) CO_CheckingNetwork = StartRoutine(IE_NetworkChecking());
}

Routine AdMobCtrl::IE_NetworkChecking() {
    while (!InternetReachable()) co_await WaitForSeconds(kNetworkCheckSeconds);
    // Either request does nothing for a kind that is switched off, since its pointer is still
    // null.
    RequestRegularAd();
    RequestRewardVideo();
    CanvasList::instance->Prop(TitleProp::OfflineNotice).SetActive(false);
    CO_CheckingNetwork = {};
}

}  // namespace game
