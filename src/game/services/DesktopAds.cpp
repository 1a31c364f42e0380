#include "game/services/DesktopAds.h"

#include "game/services/AdCard.h"
#include "game/services/Reachability.h"

namespace game {
namespace {

/// As long as a network would take, so that nobody relies on an ad being there at once.
constexpr float kLoadSeconds = 0.5f;

}  // namespace

void CardAd::Load(const std::string& /*unit*/) {
    if (loading_ || loaded_ || !InternetReachable()) return;
    loading_ = true;
    card_.Later(kLoadSeconds, [this] {
        loading_ = false;
        loaded_ = InternetReachable();
    });
}

void CardAd::Show() {
    if (!std::exchange(loaded_, false)) return;
    card_.Show(*this, rewarded_);
}

void CardAd::Finished(bool earned) {
    if (earned && rewarded) rewarded();
    if (closed) closed();
}

void DesktopAds::Initialise(const std::string& /*app*/) {}

Ad& DesktopAds::CreateInterstitial() {
    return *interstitials_.emplace_back(std::make_unique<CardAd>(card_, false));
}

}  // namespace game
