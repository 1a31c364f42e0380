#include "platform/Database.h"

#include <fmt/core.h>
#include <stdlib.h>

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

Store::Values ReadFrom(const fs::path& file, const char* options, std::span<const std::string> keys) {
    const Connection connection = Open(file, options);
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    CheckIntact(connection.get());

    // A run that was killed in its first moments may not have made the table yet.
    if (!Statement(connection.get(), "SELECT 1 FROM sqlite_master").Step()) return {};

    // Key by key, so that a file with a great many keys that are not the game's costs no more than its own.
    Store::Values values;
    Statement row(connection.get(), "SELECT value FROM store WHERE key = ?");
    for (const std::string& key : keys) {
        row.Bind(1, key);
        if (row.Step()) {
            if (auto value = ValueOf(row, 0)) values.insert_or_assign(key, *std::move(value));
            while (row.Step()) continue;
        }
    }
    return values;
}

/// A folder of its own for a while, removed with all that was put in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = fs::temp_directory_path() / "kolvarin-save-XXXXXX";
        if (!mkdtemp(pattern.data())) throw Failure(SQLITE_CANTOPEN, "there is no room to read a copy of the save");
        path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

/// Reads the file as it would be once its logs were replayed, from a copy of the three, and leaves them as they are.
Store::Values ReadCopy(const fs::path& file, std::span<const std::string> keys) {
    const ScratchFolder scratch;
    const fs::path copy = scratch.Path() / file.filename();
    for (const char* ending : {"", "-wal", "-journal"}) {
        const fs::path from = file.string() + ending;
        std::error_code error;
        if (fs::exists(from, error) && !fs::copy_file(from, copy.string() + ending, error)) {
            throw Failure(SQLITE_CANTOPEN, fmt::format("it cannot be copied to be read ({})", error.message()));
        }
    }
    return ReadFrom(copy, "mode=rw", keys);
}

}  // namespace

Store::Values Database::Read(const fs::path& file, std::span<const std::string> keys) {
    // Only a run that was killed leaves a log to replay. Without one the file is read as it lies, which also works
    // on a full or read-only disk.
    const bool unfinished = HasContent(file.string() + "-wal") || HasContent(file.string() + "-journal");
    if (!unfinished) return ReadFrom(file, "mode=ro&immutable=1", keys);
    try {
        return ReadFrom(file, "mode=rw", keys);
    } catch (const Failure& error) {
        if (!error.IsCantOpen()) throw;
        // On a read-only disk the log cannot be replayed where it lies, but the newest progress is in it.
        return ReadCopy(file, keys);
    }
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
