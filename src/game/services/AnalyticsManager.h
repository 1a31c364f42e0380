#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/Game.h"
#include "game/core/WeaponFamily.h"

namespace game {

/// Tells the analytics how the game is played: the end of each area game, a change of account and the videos that
/// paid. A test device tells nothing.
class AnalyticsManager : public Component, public Singleton<AnalyticsManager> {
public:
    std::string uid;
    /// "offlineUser" while nobody has signed in on this machine.
    std::string gpgsID;
    /// The family of the weapon with which the last game began.
    WeaponFamily kindOfCharacter{};
    bool testDevice = false;

    void Start() override;

    void GetUidAndGpgsID(bool getUID, bool getGPGSID);
    bool CheckTestDivice() const;

    /// `areaNumber` counts from 1.
    void SendEventForPlayedTheArea(int areaNumber);
    void SendDictEvent(std::string_view title, std::span<const std::string_view> dataName, std::span<const int> data);
    void SendEvent(std::string_view title);

private:
    Routine IE_Start();
};

}  // namespace game
