#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/Store.h"
#include "platform/Database.h"
#include "platform/FolderLock.h"

namespace platform {

/// Another copy of the game, or another program, holds the save.
class SaveInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The save on disk. Whatever goes wrong with it, the game still runs and the player's file is never destroyed.
class SaveFile : public engine::Store::Backend {
public:
    static constexpr const char* kFileName = "save.db";

    /// The save in `folder`, of which only `keys` are read: whatever else a file holds stays in it, unread, so that
    /// no file can fill the memory. Throws `SaveInUse` when another copy of the game has this folder, and a plain
    /// `std::runtime_error` when something that is not a file stands in the place of the save or of its logs.
    SaveFile(const std::filesystem::path& folder, std::vector<std::string> keys);

    engine::Store::Values Load() override;
    bool Commit(const engine::Store::Values& changes) override;
    /// Waits a moment for another program that holds the save, and keeps what it still cannot write as
    /// `progress-at-close-N.db`, a save of its own.
    void Close(const engine::Store::Values& changes, const engine::Store::Values& all) override;
    /// As `previous-account-N.db`, a save of its own.
    std::optional<std::string> KeepCopy(const engine::Store::Values& values) override;

    /// What the player should be told, once. It has been logged already.
    std::optional<std::string> TakeNews() { return std::exchange(news_, std::nullopt); }

private:
    using Clock = std::chrono::steady_clock;
    /// Another program may hold the save for a moment, such as to copy it. Only a longer hold is worth telling.
    static constexpr Clock::duration kHoldWorthTelling = std::chrono::milliseconds(500);
    /// As the game ends, a hold is waited for this long at most. A copy of a save this small takes milliseconds, so
    /// a longer hold is a program that keeps the file open to write, which will not let go soon; and a machine that
    /// shuts down kills what still runs some five seconds after asking it to end, which must leave time to keep the
    /// progress aside.
    static constexpr Clock::duration kLongestWaitAtTheEnd = std::chrono::seconds(3);
    /// Often enough that the game closes as soon as the hold ends, seldom enough to cost the other program nothing.
    static constexpr Clock::duration kBetweenTriesAtTheEnd = std::chrono::milliseconds(50);

    /// Why a write failed, in the player's words.
    struct Unwritten {
        bool held;
        std::string why;
    };

    std::optional<Unwritten> Write(const engine::Store::Values& changes);
    /// Whether the save has gone unwritten for so long, up to now, that the player should know.
    bool HeldForLong();
    /// When the first of the changes that are not yet written was made, as the player's clock tells it.
    std::string UnwrittenSince() const;
    std::optional<std::string> KeepCopyAs(const char* stem, const engine::Store::Values& values);
    void MoveAside(const std::string& problem);
    /// A key that is written but never read back would lose its value at every start.
    void CheckIsRead(const std::string& key);
    void OpenForWriting();
    void ReportProblem(std::string message);
    std::string WhyNotWritten(const std::runtime_error& error) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::set<std::string, std::less<>> keys_;
    std::set<std::string, std::less<>> unreadKeys_;
    FolderLock lock_;
    std::optional<Database> database_;
    /// Whether the values in memory came from this file. Writing into any other would mix two games.
    bool fileIsOurs_ = false;
    bool failing_ = false;
    /// Since the first write that failed, after the last that did not.
    std::optional<Clock::time_point> unwrittenSince_;
    std::optional<std::string> news_;
};

}  // namespace platform
