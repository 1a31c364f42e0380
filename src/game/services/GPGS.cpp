#include "game/services/GPGS.h"

#include <fmt/chrono.h>

#include "engine/system/Device.h"
#include "engine/system/Log.h"
#include "engine/system/Store.h"
#include "game/core/GM.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/dev/DebugText.h"
#include "game/screens/CanvasList.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/CloudRecord.h"
#include "game/services/ServiceBoard.h"
#include "game/services/ServicesNotice.h"

namespace game {
namespace {

using Status = GameServices::Status;

constexpr int kRowsOnTheBoard = 8;
constexpr std::string_view kNotLoggedIn = "Not logged in";
/// For a player who has yet to report a score.
constexpr std::string_view kNoRank = "-";

std::string Description() {
    const std::time_t now = Device::instance->SecondsSince1970();
    return fmt::format("Saved Game at {:%c}", fmt::localtime(now));
}

/// Only a sign-in that could have gone otherwise waits for the leaderboard's button. Nothing is remembered of a
/// setting or a file that kept the services away, so that they come back at the next start once it is put right.
bool IsRemembered(const std::optional<GameServices::Problem>& problem) {
    using Fault = GameServices::Fault;
    return !problem || problem->fault == Fault::Busy;
}

}  // namespace

void GPGS::Start() {
    if (Saved::NoGPGS.IsSet()) {
        ServicesNotice::instance->SayTheSignInWaits();
        return ShowResultMyRank();
    }
    LoginGPGS();
}

void GPGS::LoginGPGS() {
    if (!Client().IsSignedIn()) StartRoutine(StartLogin());
}

Routine GPGS::StartLogin() {
    DebugText::Show("로그인 시도");
    co_await NextFrame;
    Client().SignIn([](bool result) { instance->LoginCallBackGPGS(result); });
}

void GPGS::LoginCallBackGPGS(bool result) {
    if (!result) {
        if (IsRemembered(Client().LatestProblem())) Saved::NoGPGS.Set(1);
        boardAsked_ = false;
        ServicesNotice::instance->Refresh();
        return ShowResultMyRank();
    }
    Saved::NoGPGS.Set(0);
    ServicesNotice::instance->Clear();
    const std::string id = GetIdGPGS().value_or("");
    const std::string& last = Saved::localgpgsID.Get();
    allowOverwriteSavedata = !last.empty() && last != id;
    if (allowOverwriteSavedata && !KeepTheProgressOf(last, id)) return ShowResultMyRank();

    // The id is stored after the wipe, so that the next change of account is noticed too.
    if (allowOverwriteSavedata) ClearLocalSaveData();
    Saved::localgpgsID.Set(id);
    if (allowOverwriteSavedata) {
        AnalyticsManager::instance->GetUidAndGpgsID(false, true);
        AnalyticsManager::instance->SendEvent("changed_gpgsID");
        // At launch the title is yet to begin, and it will show the wiped values by itself.
        if (TouchEvent::IsDemo()) GM::instance->Init();
    }
    SaveCloud(false);
    GetMyHighScore();
    if (std::exchange(boardAsked_, false)) ShowLeaderboard();
}

// The progress that the wipe replaces is the other account's, which may have made more of it here than its record
// holds: it stays beside the save. Where it cannot, the other account keeps this save and nobody is signed in.
bool GPGS::KeepTheProgressOf(const std::string& before, const std::string& now) {
    const std::optional<std::string> kept = Store::KeepCopy();
    if (!kept) {
        Log::Info("\"{}\" is not signed in: the progress of \"{}\" could not be kept aside.", now, before);
        Client().SignOut();
        allowOverwriteSavedata = false;
        ServicesNotice::instance->SayTheProgressIsNotKept(now, before);
        return false;
    }
    if (!kept->empty()) {
        Log::Info("Signed in as \"{}\" in place of \"{}\", whose progress is kept in {}.", now, before, *kept);
        ServicesNotice::instance->SayTheAccountChanged(now, before, *kept);
    }
    return true;
}

void GPGS::ClearLocalSaveData() {
    using namespace Saved;
    localgpgsID.Set("");
    for (const SavedNumber& number :
         {playerGem, playerGemBackup, highestScore, selectedWeaponID, selectedHelmID, selectedBracersID,
          selectedBootsID, selectedCloakID, currentUnlockedAreaNumber, showConcentrationCircleForUI_Equip,
          showConcentrationCircleForUI_Cloak, showConcentrationCircleForUI_Helm, showConcentrationCircleForUI_Bracers,
          showConcentrationCircleForUI_Boots, showConcentrationCircleForUI_GemBoss}) {
        number.Set(0);
    }
    for (int area = 0; area < kAreaScoreCount; ++area) AreaScore(area).Set(0);
}

std::optional<std::string> GPGS::GetIdGPGS() {
    return Client().UserId();
}

// Each request keeps its own mode, so that a read asked for while a write is on its way stays a read.
void GPGS::SaveCloud(bool saveSwitch) {
    if (!Client().IsSignedIn()) return;
    Client().OpenSnapshot(std::string(CloudRecord::kSnapshotName),
                          [saveSwitch](Status status, const GameServices::Snapshot& snapshot) {
                              instance->SavedGameOpened(saveSwitch, status, snapshot);
                          });
}

void GPGS::SavedGameOpened(bool saving, Status status, const GameServices::Snapshot& snapshot) {
    if (status != Status::Success) return;
    if (!saving) {
        Client().ReadSnapshot(
            snapshot, [](Status read, const GameServices::Bytes& bytes) { instance->SavedGameLoaded(read, bytes); });
        return;
    }
    const std::string record = CloudRecord::Build();
    Client().CommitSnapshot(snapshot, GameServices::Bytes(record.begin(), record.end()), Description(),
                            [](Status written) { instance->SavedGameWritten(written); });
}

// A write that failed is the services' to say: they log why, and the title names it. The save keeps the progress.
void GPGS::SavedGameWritten(Status /*status*/) {
    ServicesNotice::instance->Refresh();
}

void GPGS::SavedGameLoaded(Status status, const GameServices::Bytes& bytes) {
    // The record was written as UTF-8, and its fields are checked one by one.
    const std::string text(bytes.begin(), bytes.end());
    if (status == Status::Success) CloudRecord::LoadFromString(text, allowOverwriteSavedata);
}

void GPGS::AddScoreToLeaderBoard(int score) {
    if (!Client().IsSignedIn()) return;
    Client().ReportScore(leaderBoardID, score, [](bool success) {
        if (success) instance->ShowResultMyRank();
    });
}

void GPGS::GetMyHighScore() {
    Client().LoadOwnRow(leaderBoardID, [](const std::optional<Row>& own) { instance->GetMyBestScoreCallback(own); });
}

// A player with no row yet keeps his best, and the label shows the stored best whether the board's was taken or not.
void GPGS::GetMyBestScoreCallback(const std::optional<Row>& own) {
    if (own && (Saved::highestScore.Get() < own->score || allowOverwriteSavedata)) Saved::highestScore.Set(own->score);
    CanvasList::instance->TXT_HighestScore->text = std::to_string(Saved::highestScore.Get());
    ShowResultMyRank();
}

void GPGS::ShowResultMyRank() {
    Client().LoadOwnRow(leaderBoardID, [](const std::optional<Row>& own) { instance->ShowResultMyRankCallback(own); });
}

// Signed in with no score yet is not the same as not signed in.
void GPGS::ShowResultMyRankCallback(const std::optional<Row>& own) {
    Label& label = *CanvasList::instance->TXT_PlayerRank;
    if (own) {
        label.text = std::to_string(own->rank);
    } else {
        label.text = Client().IsSignedIn() ? kNoRank : kNotLoggedIn;
    }
}

void GPGS::ShowLeaderboard() {
    if (!Client().IsSignedIn()) {
        boardAsked_ = true;
        LoginGPGS();
        return;
    }
    Client().LoadTopRows(leaderBoardID, kRowsOnTheBoard, [](const std::vector<Row>& top) {
        GameServices::instance->LoadOwnRow(instance->leaderBoardID, [top](const std::optional<Row>& own) {
            instance->leaderboard->ShowScores(top, own, instance->GetIdGPGS().value_or(""));
        });
    });
}

void GPGS::ShowAchievementsUI() {
    Client().LoadAchievements(myAchievementsList, [](const std::vector<GameServices::Achievement>& list) {
        instance->achievements->ShowAchievements(list);
    });
}

void GPGS::CompletedTheAchievement(int number) {
    if (number < 0 || number >= std::ssize(myAchievementsList)) return;
    Client().UnlockAchievement(myAchievementsList[number], [](bool) {});
}

}  // namespace game
