#include "platform/DesktopGameServices.h"

#include <algorithm>

#include "engine/system/Log.h"
#include "engine/system/Mailbox.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
namespace Log = engine::Log;
using engine::Mailbox;
using namespace sqlite;

// Another machine may be writing the file through the synced folder.
constexpr int kBusyMilliseconds = 500;

constexpr const char* kTables =
    "CREATE TABLE IF NOT EXISTS snapshots (account TEXT, name TEXT, content BLOB, description TEXT,"
    " PRIMARY KEY (account, name)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS scores (board TEXT, account TEXT, score INTEGER, PRIMARY KEY (board, account))"
    " WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS achievements (account TEXT, id TEXT, PRIMARY KEY (account, id)) WITHOUT ROWID";

std::int64_t RankOf(sqlite3* database, const std::string& board, std::int64_t score) {
    Statement higher(database, "SELECT COUNT(*) FROM scores WHERE board = ? AND score > ?");
    higher.Bind(1, board);
    higher.Bind(2, score);
    higher.Step();
    return higher.Whole(0) + 1;
}

}  // namespace

DesktopGameServices::DesktopGameServices(std::optional<fs::path> folder, std::string account)
    : folder_(std::move(folder)), account_(std::move(account)) {}

DesktopGameServices DesktopGameServices::FromSettings(const engine::ServiceSettings& settings) {
    std::optional<fs::path> folder;
    if (!settings.offline && !settings.servicesFolder.empty()) folder = settings.servicesFolder;
    return {folder, settings.account};
}

bool DesktopGameServices::IsAccountName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestAccount && std::ranges::none_of(name, [](unsigned char letter) {
        return letter < ' ' || letter == ',' || letter == 0x7F;
    });
}

Connection DesktopGameServices::Open() const {
    std::error_code unreachable;
    fs::create_directories(*folder_, unreachable);
    Connection connection = Connect(*folder_ / kFileName, "mode=rwc");
    sqlite3_busy_timeout(connection.get(), kBusyMilliseconds);
    return connection;
}

template <class Work>
bool DesktopGameServices::Try(const char* what, Work work) const {
    if (!folder_) return false;
    try {
        const Connection connection = Open();
        work(connection.get());
        return true;
    } catch (const Failure& failure) {
        Log::Info("The game's services in {} could not {}: {}", folder_->string(), what, failure.what());
        return false;
    }
}

void DesktopGameServices::SignIn(std::function<void(bool success)> done) {
    if (!folder_) {
        Log::Info("Nobody is signed in to the game's services: they cannot be reached.");
    } else if (!IsAccountName(account_)) {
        Log::Info("Nobody is signed in to the game's services: \"{}\" cannot name an account.", account_);
    } else {
        // The tables are made while the folder can be written. In one that cannot, an existing file still reads.
        signedIn_ = Try("be opened", [](sqlite3* database) {
            CheckIntact(database);
            if (!Statement(database, "SELECT 1 FROM sqlite_master WHERE name = 'scores'").Step()) {
                Execute(database, "PRAGMA journal_mode = DELETE");
                Execute(database, kTables);
            }
        });
    }
    Mailbox::Post([done = std::move(done), success = signedIn_] { done(success); });
}

std::optional<std::string> DesktopGameServices::UserId() const {
    if (!signedIn_) return std::nullopt;
    return account_;
}

void DesktopGameServices::OpenSnapshot(const std::string& name, std::function<void(Status, Snapshot)> done) {
    const Status status = signedIn_ && Try("open the saved game", [](sqlite3*) {}) ? Status::Success : Status::Failure;
    Mailbox::Post([done = std::move(done), status, snapshot = Snapshot{account_, name}] { done(status, snapshot); });
}

void DesktopGameServices::ReadSnapshot(const Snapshot& snapshot, std::function<void(Status, Bytes)> done) {
    Bytes content;
    bool tooLarge = false;
    const bool read = signedIn_ && Try("read the saved game", [&](sqlite3* database) {
                          Statement row(database, "SELECT content FROM snapshots WHERE account = ? AND name = ?");
                          row.Bind(1, snapshot.account);
                          row.Bind(2, snapshot.name);
                          if (!row.Step()) return;
                          tooLarge = row.Size(0) > kLargestSnapshot;
                          if (!tooLarge) content = row.Bytes(0);
                      });
    if (tooLarge) Log::Info("The saved game of {} is too large to be one, and is passed over.", snapshot.account);
    const Status status = read && !tooLarge ? Status::Success : Status::Failure;
    Mailbox::Post([done = std::move(done), status, content = std::move(content)] { done(status, content); });
}

void DesktopGameServices::CommitSnapshot(const Snapshot& snapshot, Bytes content, const std::string& description,
                                         std::function<void(Status)> done) {
    const bool written =
        signedIn_ && Try("write the saved game", [&](sqlite3* database) {
            Statement put(database,
                          "INSERT OR REPLACE INTO snapshots (account, name, content, description) VALUES (?, ?, ?, ?)");
            put.Bind(1, snapshot.account);
            put.Bind(2, snapshot.name);
            put.Bind(3, std::span<const std::uint8_t>(content));
            put.Bind(4, description);
            put.Step();
        });
    Mailbox::Post([done = std::move(done), written] { done(written ? Status::Success : Status::Failure); });
}

void DesktopGameServices::ReportScore(const std::string& board, std::int64_t score,
                                      std::function<void(bool success)> done) {
    const bool reported =
        signedIn_ && Try("report the score", [&](sqlite3* database) {
            Statement put(database,
                          "INSERT INTO scores (board, account, score) VALUES (?, ?, ?) ON CONFLICT (board, account)"
                          " DO UPDATE SET score = max(score, excluded.score)");
            put.Bind(1, board);
            put.Bind(2, account_);
            put.Bind(3, score);
            put.Step();
        });
    Mailbox::Post([done = std::move(done), reported] { done(reported); });
}

void DesktopGameServices::LoadOwnRow(const std::string& board, std::function<void(std::optional<Row>)> done) {
    std::optional<Row> own;
    if (signedIn_) {
        Try("load the score", [&](sqlite3* database) {
            Statement row(database, "SELECT score FROM scores WHERE board = ? AND account = ?");
            row.Bind(1, board);
            row.Bind(2, account_);
            if (!row.Step()) return;
            const std::int64_t score = row.Whole(0);
            own = Row{static_cast<int>(RankOf(database, board, score)), account_, score};
        });
    }
    Mailbox::Post([done = std::move(done), own] { done(own); });
}

void DesktopGameServices::LoadTopRows(const std::string& board, int count, std::function<void(std::vector<Row>)> done) {
    std::vector<Row> rows;
    if (signedIn_) {
        Try("load the scores", [&](sqlite3* database) {
            Statement best(database,
                           "SELECT account, score FROM scores WHERE board = ? ORDER BY score DESC, account"
                           " LIMIT ?");
            best.Bind(1, board);
            best.Bind(2, count);
            while (best.Step()) {
                const std::int64_t score = best.Whole(1);
                // Those with the same score share a rank.
                const int rank =
                    !rows.empty() && rows.back().score == score ? rows.back().rank : static_cast<int>(rows.size()) + 1;
                rows.push_back({rank, best.Text(0), score});
            }
        });
    }
    Mailbox::Post([done = std::move(done), rows = std::move(rows)] { done(rows); });
}

void DesktopGameServices::UnlockAchievement(const std::string& id, std::function<void(bool success)> done) {
    const bool unlocked = signedIn_ && Try("unlock the achievement", [&](sqlite3* database) {
                              Statement put(database, "INSERT OR IGNORE INTO achievements (account, id) VALUES (?, ?)");
                              put.Bind(1, account_);
                              put.Bind(2, id);
                              put.Step();
                          });
    Mailbox::Post([done = std::move(done), unlocked] { done(unlocked); });
}

void DesktopGameServices::LoadAchievements(const std::vector<std::string>& ids,
                                           std::function<void(std::vector<Achievement>)> done) {
    std::vector<Achievement> achievements;
    achievements.reserve(ids.size());
    for (const std::string& id : ids) achievements.push_back({id, false});
    if (signedIn_) {
        Try("load the achievements", [&](sqlite3* database) {
            Statement has(database, "SELECT 1 FROM achievements WHERE account = ? AND id = ?");
            for (Achievement& achievement : achievements) {
                has.Bind(1, account_);
                has.Bind(2, achievement.id);
                achievement.unlocked = has.Step();
                if (achievement.unlocked) has.Step();
            }
        });
    }
    Mailbox::Post([done = std::move(done), achievements = std::move(achievements)] { done(achievements); });
}

}  // namespace platform
