#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Singleton.h"

namespace engine {

/// The player's account with the game's services: sign-in, saved games, leaderboards and achievements. Every
/// answer comes through the `Mailbox`, later, on the game's own thread.
class GameServices : public Singleton<GameServices> {
public:
    using Bytes = std::vector<std::uint8_t>;

    enum class Status { Success, Failure };

    /// A saved game that has been opened for one account.
    struct Snapshot {
        std::string account;
        std::string name;
    };

    struct Row {
        int rank = 0;
        std::string player;
        std::int64_t score = 0;
    };

    struct Achievement {
        std::string id;
        bool unlocked = false;
    };

    /// What keeps the services from the player.
    enum class Fault {
        /// Nothing outlives the run, so there is nothing to sign in to.
        Nowhere,
        /// The settings say so.
        Offline,
        /// The settings file could not be used.
        Settings,
        /// `where` is the name that cannot stand for an account.
        Account,
        /// `where`, a folder or a file, cannot be opened.
        Unreachable,
        /// `where`, a folder or a file, cannot be written, so the progress stays in the save alone.
        ReadOnly,
        /// The disk of `where`, a file, has no room left, so the progress stays in the save alone.
        DiskFull,
        Damaged,
        /// `where` is a file of another program.
        Foreign,
        /// `where` took so long to answer that the question was dropped.
        TooSlow,
        /// Another program holds the file. This alone passes by itself.
        Busy,
    };

    struct Problem {
        Fault fault = Fault::Nowhere;
        std::string where;
    };

    virtual ~GameServices() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(bool success)> done) = 0;
    virtual void SignOut() = 0;
    /// Why the last sign-in or the last answer failed. None after one that went well.
    virtual const std::optional<Problem>& LatestProblem() const = 0;
    /// None while nobody is signed in.
    virtual std::optional<std::string> UserId() const = 0;

    /// Makes the saved game if the account has none yet, with no content.
    virtual void OpenSnapshot(const std::string& name, std::function<void(Status, Snapshot)> done) = 0;
    virtual void ReadSnapshot(const Snapshot& snapshot, std::function<void(Status, Bytes)> done) = 0;
    virtual void CommitSnapshot(const Snapshot& snapshot, Bytes content, const std::string& description,
                                std::function<void(Status)> done) = 0;

    /// A board keeps each player's best.
    virtual void ReportScore(const std::string& board, std::int64_t score, std::function<void(bool success)> done) = 0;
    /// The signed-in player's own row, or none when there is no such row or nobody is signed in.
    virtual void LoadOwnRow(const std::string& board, std::function<void(std::optional<Row>)> done) = 0;
    /// The best rows of a board, from the top.
    virtual void LoadTopRows(const std::string& board, int count, std::function<void(std::vector<Row>)> done) = 0;

    virtual void UnlockAchievement(const std::string& id, std::function<void(bool success)> done) = 0;
    /// Each of `ids` with whether the signed-in player has it.
    virtual void LoadAchievements(const std::vector<std::string>& ids,
                                  std::function<void(std::vector<Achievement>)> done) = 0;
};

}  // namespace engine
