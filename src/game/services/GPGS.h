#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/system/GameServices.h"
#include "game/Game.h"

namespace game {

class ServiceBoard;

/// The game's side of the player's account: sign-in, the saved record and its merge into the save, the best score
/// on the leaderboard, the player's rank, and the leaderboard and achievement screens.
class GPGS : public Component, public Singleton<GPGS> {
public:
    using Row = GameServices::Row;

    std::string leaderBoardID;
    std::vector<std::string> myAchievementsList;
    ServiceBoard* leaderboard = nullptr;
    ServiceBoard* achievements = nullptr;

    /// After a sign-in by another account than the one before, until the next sign-in: what the record and the
    /// leaderboard bring replaces the stored values even where it is lower.
    bool allowOverwriteSavedata = false;

    void Start() override;

    void LoginGPGS();
    void LoginCallBackGPGS(bool result);
    /// Forgets the progress of the account that played before.
    static void ClearLocalSaveData();
    static std::optional<std::string> GetIdGPGS();

    /// True writes the stored values into the record, false merges the record into them.
    void SaveCloud(bool saveSwitch);
    void AddScoreToLeaderBoard(int score);
    void GetMyHighScore();
    void ShowResultMyRank();
    void ShowLeaderboard();
    void ShowAchievementsUI();
    void CompletedTheAchievement(int number);

private:
    static GameServices& Client() { return *GameServices::instance; }

    Routine StartLogin();
    /// Before the wipe that a change of account brings, and tells whether it could.
    bool KeepTheProgressOf(const std::string& before, const std::string& now);
    void SavedGameOpened(bool saving, GameServices::Status status, const GameServices::Snapshot& snapshot);
    void SavedGameLoaded(GameServices::Status status, const GameServices::Bytes& bytes);
    void SavedGameWritten(GameServices::Status status);
    void GetMyBestScoreCallback(const std::optional<Row>& own);
    void ShowResultMyRankCallback(const std::optional<Row>& own);

    /// The leaderboard's button asked for this sign-in, so the board opens once it succeeds.
    bool boardAsked_ = false;
};

}  // namespace game
