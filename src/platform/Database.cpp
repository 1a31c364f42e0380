#include "platform/Database.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Store;
using namespace sqlite;

std::optional<Store::Value> ValueOf(Statement& row, int column) {
    const int type = row.Type(column);
    if (type == SQLITE_TEXT) return row.Text(column);
    if (type == SQLITE_INTEGER) {
        const std::int64_t whole = row.Whole(column);
        if (std::in_range<int>(whole)) return static_cast<int>(whole);
    }
    if (type == SQLITE_FLOAT) {
        const double real = row.Real(column);
        if (std::abs(real) <= std::numeric_limits<float>::max()) return static_cast<float>(real);
    }
    return std::nullopt;
}

/// Another program that opens the save, such as a backup, holds it for a moment, which is no reason to fail. The
/// game saves every frame, so it waits no longer than a few frames should a lock be held for good.
constexpr int kLongestWaitMilliseconds = 50;

Connection Open(const fs::path& file, const char* options) {
    Connection connection = Connect(file, options);
    sqlite3_busy_timeout(connection.get(), kLongestWaitMilliseconds);
    return connection;
}

bool HasContent(const fs::path& file) {
    std::error_code missing;
    return fs::file_size(file, missing) > 0 && !missing;
}

}  // namespace

Store::Values Database::Read(const fs::path& file) {
    // Only a run that was killed leaves a log to replay. Without one the file is read as it lies, which also works
    // on a full or read-only disk.
    const bool unfinished = HasContent(file.string() + "-wal") || HasContent(file.string() + "-journal");
    const Connection connection = Open(file, unfinished ? "mode=rw" : "mode=ro&immutable=1");
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    CheckIntact(connection.get());

    // A run that was killed in its first moments may not have made the table yet.
    if (!Statement(connection.get(), "SELECT 1 FROM sqlite_master").Step()) return {};

    Store::Values values;
    for (Statement rows(connection.get(), "SELECT key, value FROM store"); rows.Step();) {
        if (auto value = ValueOf(rows, 1)) values.insert_or_assign(rows.Text(0), *std::move(value));
    }
    return values;
}

Database::Database(const fs::path& file) : connection_(Open(file, "mode=rwc")) {
    Execute(connection_.get(),
            "PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void Database::Write(const Store::Values& changes) {
    Execute(connection_.get(), "BEGIN IMMEDIATE");
    Statement put(connection_.get(), "INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : changes) {
        put.Bind(1, key);
        std::visit([&](const auto& held) { put.Bind(2, held); }, value);
        put.Step();
    }
    Execute(connection_.get(), "COMMIT");
}

}  // namespace platform
