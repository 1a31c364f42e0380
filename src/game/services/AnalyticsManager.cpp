#include "game/services/AnalyticsManager.h"

#include "engine/system/Analytics.h"
#include "engine/system/Settings.h"
#include "game/core/GM.h"
#include "game/core/Saved.h"

namespace game {
namespace {

/// The name of the end of an area game, whose level is the area's number.
constexpr std::string_view kGameOver = "game_over";

}  // namespace

void AnalyticsManager::Start() {
    StartRoutine(IE_Start());
}

// A frame later, once every service has started, the ads among them, which store the device's id.
Routine AnalyticsManager::IE_Start() {
    co_await NextFrame;
    GetUidAndGpgsID(true, true);
    testDevice = CheckTestDivice();
}

void AnalyticsManager::GetUidAndGpgsID(bool getUID, bool getGPGSID) {
    if (getUID) uid = Saved::uid.Get();
    if (!getGPGSID) return;
    gpgsID = Saved::localgpgsID.Get();
    if (gpgsID.empty()) gpgsID = "offlineUser";
}

bool AnalyticsManager::CheckTestDivice() const {
    return std::ranges::count(Settings::Get().testDevices, uid) > 0;
}

void AnalyticsManager::SendEventForPlayedTheArea(int areaNumber) {
    if (testDevice) return;
    Analytics::instance->Send(
        {.name = std::string(kGameOver),
         .level = areaNumber,
         .values = {{"score", GM::instance->score}, {"character", static_cast<int>(kindOfCharacter)}}});
}

void AnalyticsManager::SendDictEvent(std::string_view title, std::span<const std::string_view> dataName,
                                     std::span<const int> data) {
    if (testDevice) return;
    Analytics::Event event{.name = std::string(title)};
    for (std::size_t index = 0; index < std::min(dataName.size(), data.size()); ++index) {
        event.values.emplace_back(dataName[index], data[index]);
    }
    Analytics::instance->Send(event);
}

void AnalyticsManager::SendEvent(std::string_view title) {
    if (testDevice) return;
    Analytics::instance->Send({.name = std::string(title)});
}

}  // namespace game
