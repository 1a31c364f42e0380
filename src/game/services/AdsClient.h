#pragma once

#include <functional>
#include <string>

namespace game {

/// One ad as the ad network keeps it: loaded, shown, closed, loaded again. Its events come later than the call
/// that caused them, on the main thread.
class Ad {
public:
    virtual ~Ad() = default;

    /// After the player has closed it.
    std::function<void()> closed;
    /// A rewarded video has been watched to its end. It comes before `closed`.
    std::function<void()> rewarded;

    /// A load that fails leaves it as it was.
    virtual void Load(const std::string& unit) = 0;
    virtual bool IsLoaded() const = 0;
    /// Nothing while none is loaded.
    virtual void Show() = 0;
};

/// What the game asks of the ad network.
class AdsClient {
public:
    virtual ~AdsClient() = default;

    virtual void Initialise(const std::string& app) = 0;
    /// The client keeps it.
    virtual Ad& CreateInterstitial() = 0;
    /// There is one for the whole game.
    virtual Ad& RewardedVideo() = 0;
};

}  // namespace game
