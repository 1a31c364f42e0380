#pragma once

#include <fstream>

#include "CloseWatch.h"
#include "GameTest.h"
#include "TemporaryFolder.h"
#include "drive/Session.h"
#include "drive/Shortcuts.h"
#include "engine/system/GameServices.h"
#include "game/screens/CanvasList.h"
#include "game/screens/ComboText.h"
#include "game/services/CloudRecord.h"
#include "game/services/ServicesNotice.h"
#include "platform/AnalyticsFile.h"

namespace game {

inline ServiceSettings SharedServices(const TemporaryFolder& folder, std::string account) {
    ServiceSettings settings;
    settings.account = std::move(account);
    settings.servicesFolder = (folder / "services").string();
    return settings;
}

/// The game as it starts on one machine, with a save folder of its own, for a player who has seen every hint.
/// The watch outlives the session, so that it sees the whole of its close.
class Machine : private CloseWatch, public drive::Session {
public:
    Machine(const TemporaryFolder& folder, const std::string& save, ServiceSettings services)
        : Session({.saveFolder = folder / save, .services = std::move(services)}), analytics_(folder / save) {
        SeenItAll();
    }
    Machine(const TemporaryFolder& folder, const std::string& save, const std::string& account)
        : Machine(folder, save, SharedServices(folder, account)) {}
    /// With the services that the settings file of the save folder gives.
    explicit Machine(const std::filesystem::path& save) : Session({.saveFolder = save}), analytics_(save) {
        SeenItAll();
    }
    ~Machine() { CloseWatch::Start(); }

    /// Up to the title, with the sign-in and what follows it done.
    void Begin() {
        Launch();
        Wait(0.2);
    }

    /// An area game that ends with this score and these gems, and the way back to the title.
    void EndAGame(int score, int gems) {
        drive::StartArea(2);
        Wait(1);
        ComboText::AddScore(score);
        GM::instance->gemAmountInThisGame = gems;
        DealTheLastBlow();
        ASSERT_TRUE(WaitUntil([] { return std::ranges::count(Controls(), "ResultExit") > 0; }));
        Press("ResultExit");
        ASSERT_TRUE(WaitUntil([] { return drive::CurrentState() == drive::State::Title; }));
        Wait(0.2);
    }

    /// Puts this text in the account's record, as another machine might have left it.
    void Plant(std::string content) {
        GameServices::instance->OpenSnapshot(
            std::string(CloudRecord::kSnapshotName),
            [content](GameServices::Status, const GameServices::Snapshot& snapshot) {
                GameServices::instance->CommitSnapshot(snapshot, {content.begin(), content.end()}, "", [](auto) {});
            });
        Wait(0.1);
    }

    std::string Events() const {
        std::ifstream file(analytics_ / platform::AnalyticsFile::kFileName);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void PressAll(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            Wait(0.7);
            Press(control);
        }
        Wait(0.7);
    }

    static std::string Rank() { return CanvasList::instance->TXT_PlayerRank->text; }
    static std::string ShownBest() { return CanvasList::instance->TXT_HighestScore->text; }
    /// What the title says of the services, when it says anything.
    static std::string Notice() {
        const GameObject& prop = CanvasList::instance->Prop(TitleProp::ServicesNotice);
        return prop.ActiveSelf() ? ServicesNotice::instance->TXT_Notice->text : "";
    }

private:
    static void SeenItAll() {
        Saved::firstPlay.Set(4);
        Saved::rematchingPlayerCloak.Set(1);
        Saved::requestRatingShowed.Set(1);
        Saved::currentUnlockedWeaponNumber.Set(kWeaponCount - 1);
    }

    std::filesystem::path analytics_;
};

}  // namespace game
