#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/system/GameServices.h"
#include "platform/ServicesFile.h"
#include "platform/ServicesWorker.h"
#include "platform/SettingsFile.h"

namespace platform {

/// The account's progress and scores as one SQLite file in a folder of the player's choice. Nothing leaves the
/// machine; a folder that the player keeps in sync carries the account to his other machines, where any other
/// account that signs in to the same file ranks on the same boards.
///
/// The file is opened for each operation and closed again, and it keeps no log beside it, so that a copy of the
/// folder is always whole and a change that arrives from elsewhere is seen at once. All of that is done by a worker
/// of its own, so that a slow or hostile file never holds a frame.
class DesktopGameServices : public engine::GameServices {
public:
    static constexpr const char* kFileName = ServicesFile::kFileName;
    /// A saved game beyond this is not one of ours.
    static constexpr int kLargestSnapshot = 64 * 1024;
    /// Far beyond what the file of a few players takes to answer.
    static constexpr std::chrono::milliseconds kLongestJob{2000};

    /// When an answer reaches the game.
    enum class Pace {
        /// At the first frame after it is ready, so that no frame ever waits: the window's.
        AsReady,
        /// At the frame after the one that asked, which waits for it: a replay of the same seed and touches must
        /// give the same game.
        NextFrame,
    };

    /// Nobody can sign in without a folder, and `unavailable` says why there is none.
    DesktopGameServices(std::optional<std::filesystem::path> folder, std::string account, Pace pace = Pace::NextFrame,
                        Fault unavailable = Fault::Nowhere, std::chrono::milliseconds longestJob = kLongestJob);
    /// Offline, with no folder named, or with a settings file that could not be used, nobody can sign in.
    static DesktopGameServices FromSettings(const SettingsRead& settings, Pace pace);

    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(std::function<void(bool success)> done) override;
    void SignOut() override { signedIn_ = false; }
    std::optional<std::string> UserId() const override;
    const std::optional<Problem>& LatestProblem() const override { return latestProblem_; }

    void OpenSnapshot(const std::string& name, std::function<void(Status, Snapshot)> done) override;
    void ReadSnapshot(const Snapshot& snapshot, std::function<void(Status, Bytes)> done) override;
    void CommitSnapshot(const Snapshot& snapshot, Bytes content, const std::string& description,
                        std::function<void(Status)> done) override;

    void ReportScore(const std::string& board, std::int64_t score, std::function<void(bool success)> done) override;
    void LoadOwnRow(const std::string& board, std::function<void(std::optional<Row>)> done) override;
    void LoadTopRows(const std::string& board, int count, std::function<void(std::vector<Row>)> done) override;

    void UnlockAchievement(const std::string& id, std::function<void(bool success)> done) override;
    void LoadAchievements(const std::vector<std::string>& ids,
                          std::function<void(std::vector<Achievement>)> done) override;

private:
    /// Runs `work` on the file on the worker, and hands its value to `done` through the mailbox; `failed` when the
    /// file could not be used, or when nobody is signed in.
    template <class Value, class Work>
    void Ask(const char* what, Value failed, Work work, std::function<void(Value)> done);
    /// Why nobody can sign in before the file is even opened.
    std::optional<Problem> Unavailable() const;
    void Note(const char* what, std::optional<Problem> problem);

    std::optional<std::filesystem::path> folder_;
    std::string account_;
    Pace pace_;
    Fault unavailable_;
    bool signedIn_ = false;
    std::optional<Problem> latestProblem_;
    std::optional<ServicesWorker> worker_;
};

}  // namespace platform
