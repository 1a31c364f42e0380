#pragma once

#include <memory>
#include <vector>

#include "game/services/AdsClient.h"

namespace game {

class AdCard;

/// An ad of this machine, shown on the ad card.
class CardAd : public Ad {
public:
    CardAd(AdCard& card, bool rewarded) : card_(card), rewarded_(rewarded) {}

    void Load(const std::string& unit) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

    /// The card has been closed. `earned` when a rewarded one was watched to its end.
    void Finished(bool earned);

private:
    AdCard& card_;
    bool rewarded_;
    bool loading_ = false;
    bool loaded_ = false;
};

/// Ads that need no network: they load at once, unless the settings say that the machine is offline, and nothing
/// leaves the machine.
class DesktopAds : public AdsClient {
public:
    explicit DesktopAds(AdCard& card) : card_(card), rewardedVideo_(card, true) {}

    void Initialise(const std::string& app) override;
    Ad& CreateInterstitial() override;
    Ad& RewardedVideo() override { return rewardedVideo_; }

private:
    AdCard& card_;
    CardAd rewardedVideo_;
    std::vector<std::unique_ptr<CardAd>> interstitials_;
};

}  // namespace game
