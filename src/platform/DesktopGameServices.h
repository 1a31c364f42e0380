#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/system/GameServices.h"
#include "engine/system/Settings.h"
#include "platform/Sqlite.h"

namespace platform {

/// The account's progress and scores as one SQLite file in a folder of the player's choice. Nothing leaves the
/// machine; a folder that the player keeps in sync carries the account to his other machines, where any other
/// account that signs in to the same file ranks on the same boards.
///
/// The file is opened for each operation and closed again, and it keeps no log beside it, so that a copy of the
/// folder is always whole and a change that arrives from elsewhere is seen at once.
class DesktopGameServices : public engine::GameServices {
public:
    static constexpr const char* kFileName = "services.db";
    /// A saved game beyond this is not one of ours.
    static constexpr int kLargestSnapshot = 64 * 1024;
    static constexpr std::size_t kLongestAccount = 64;

    /// Nobody can sign in without a folder.
    DesktopGameServices(std::optional<std::filesystem::path> folder, std::string account);
    /// Offline, or with no folder named, nobody can sign in.
    static DesktopGameServices FromSettings(const engine::ServiceSettings& settings);

    /// Whether a name can stand for an account: short, printable, and without the commas that separate the fields
    /// of a saved game.
    static bool IsAccountName(std::string_view name);

    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(std::function<void(bool success)> done) override;
    std::optional<std::string> UserId() const override;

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
    /// Throws `sqlite::Failure` when the file cannot be reached.
    sqlite::Connection Open() const;
    /// Runs `work` on the file, and tells whether it could. A failure is logged.
    template <class Work>
    bool Try(const char* what, Work work) const;

    std::optional<std::filesystem::path> folder_;
    std::string account_;
    bool signedIn_ = false;
};

}  // namespace platform
