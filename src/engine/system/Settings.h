#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Singleton.h"

namespace engine {

/// What the player may set about the services around the game: where they live, who is signed in, which ads are
/// shown and which links are offered. The platform reads them once, at start; every value has a default.
struct ServiceSettings {
    /// Nothing can be reached: no ads are loaded, and the title says that the game is offline.
    bool offline = false;
    bool interstitials = false;
    bool rewardedVideos = true;

    /// The account that the game signs in to. The platform gives the user's login name when none is set.
    std::string account;
    /// The folder of the shared record and the leaderboard. Empty when nothing outlives the run.
    std::string servicesFolder;
    std::string leaderboard = "best-score";
    /// In the order in which the game counts its achievements.
    std::vector<std::string> achievements;

    std::string adsApp = "kolvarin";
    std::string interstitialUnit = "kolvarin-interstitial";
    std::string rewardedUnit = "kolvarin-rewarded";
    /// Machines on which the test ids below stand in for the three ids above.
    std::vector<std::string> testDevices;
    std::string testAdsApp = "test";
    std::string testInterstitialUnit = "test-interstitial";
    std::string testRewardedUnit = "test-rewarded";

    /// The game's page on the web, which sharing passes on. Without one there is nothing to share.
    std::string shareLink;
    /// The game's page in the store. Without one, rating the game only closes its prompt.
    std::string storeLink;
};

/// The settings for as long as the engine runs.
class Settings : public Singleton<Settings> {
public:
    explicit Settings(ServiceSettings values) : values_(std::move(values)) {}

    static const ServiceSettings& Get() { return instance->values_; }

private:
    ServiceSettings values_;
};

}  // namespace engine
