#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/services/AdsClient.h"

namespace game {

/// Keeps an interstitial and the rewarded video loaded, shows them when asked, and hands the video's reward on.
/// After the title found the machine offline, it looks for the network every 2 s until the ads can load again.
class AdMobCtrl : public Component, public Singleton<AdMobCtrl> {
public:
    std::string adUnitID;
    std::string regularID;
    std::string rewardID;
    std::vector<std::string> testingDeviceList;
    /// Used in place of the three above on a test device.
    std::string testAdUnitID;
    std::string testRegularID;
    std::string testRewardID;
    bool ShowRegularAdSwitch = false;
    bool ShowRewardAdSwitch = true;
    GameObject* GO_JustTXT_TestDevice = nullptr;
    std::unique_ptr<AdsClient> client;

    /// Each is none while its kind is switched off.
    Ad* regularAD = nullptr;
    Ad* rewardBasedVideo = nullptr;

    /// What the screens ask before they offer a video. With videos switched off there is none, and so none loaded.
    static bool RewardedVideoIsLoaded();

    void Start() override { Init(); }
    void Init();
    void RequestRegularAd();
    void RequestRewardVideo();
    /// Nothing unless interstitials are switched on and one is loaded.
    void ShowRegularAD();
    /// Nothing unless a video is loaded.
    void ShowRewardVideo();
    /// Once a game has ended. After the third or fourth since the last ad or video, an interstitial is tried.
    static void CountGameOver();

    /// Starts looking for the network, unless it is being looked for already.
    void CheckingNetwork();

private:
    void UseTestIds();
    void HandleOnAdClosed() { RequestRegularAd(); }
    static void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed() { RequestRewardVideo(); }
    Routine IE_NetworkChecking();

    RoutineHandle CO_CheckingNetwork;
};

}  // namespace game
