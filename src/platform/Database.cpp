#include "platform/Database.h"

#include <fmt/core.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Store;
using namespace sqlite;

constexpr Table kStore{"store", "CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                       "key TEXT 1, value  0"};
constexpr std::span<const Table> kTables{&kStore, 1};

/// A whole number beyond what the store keeps is kept as the nearest that it can, rather than lost.
std::optional<Store::Value> ValueOf(Statement& row, int column) {
    const int type = row.Type(column);
    if (type == SQLITE_TEXT) return row.Text(column);
    if (type == SQLITE_INTEGER) {
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(std::clamp<std::int64_t>(row.Whole(column), Limits::min(), Limits::max()));
    }
    if (type == SQLITE_FLOAT) {
        const double real = row.Real(column);
        if (std::abs(real) <= std::numeric_limits<float>::max()) return static_cast<float>(real);
    }
    return std::nullopt;
}

/// Another program that opens the save, such as a backup, holds it for a moment, which is no reason not to start.
constexpr int kLongestWaitToReadMilliseconds = 50;
/// Nor is it a reason to hold up a frame: a write that finds the save held is tried again at the next.
constexpr int kNoWait = 0;

/// A save that the game made answers within milliseconds. One that does not may never answer, and the game would
/// never start, or freeze. Reading checks the whole file, which may be large.
constexpr auto kLongestRead = std::chrono::seconds(10);
constexpr auto kLongestWrite = std::chrono::seconds(1);

Connection Open(const fs::path& file, const char* options, int waitMilliseconds) {
    Connection connection = Connect(file, options);
    sqlite3_busy_timeout(connection.get(), waitMilliseconds);
    return connection;
}

/// Whatever else a file holds could change what the game's queries do, or keep them from ending.
[[noreturn]] void RefuseForeign() {
    throw Failure(SQLITE_NOTADB, "it holds more or other than the game's own table");
}

bool HasContent(const fs::path& file) {
    std::error_code missing;
    return fs::file_size(file, missing) > 0 && !missing;
}

Store::Values ReadFrom(const fs::path& file, const char* options, std::span<const std::string> keys) {
    const Connection connection = Open(file, options, kLongestWaitToReadMilliseconds);
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const TimeLimit limit(connection.get(), kLongestRead);

    CheckIntact(connection.get());
    switch (ContentsOf(connection.get(), kTables)) {
        // A run that was killed in its first moments may not have made the table yet.
        case Contents::Nothing: return {};
        case Contents::Ours: break;
        case Contents::Foreign: RefuseForeign();
    }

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

Database::Database(const fs::path& file) : connection_(Open(file, "mode=rwc", kNoWait)) {
    const TimeLimit limit(connection_.get(), kLongestWrite);
    // Before anything is written, so that a file of another program is left as it is.
    const Contents contents = ContentsOf(connection_.get(), kTables);
    if (contents == Contents::Foreign) RefuseForeign();
    Execute(connection_.get(),
            "PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL");
    if (contents == Contents::Nothing) MakeTables(connection_.get(), kTables);
    schemaVersion_ = SchemaVersion();
}

int Database::SchemaVersion() {
    Statement version(connection_.get(), "PRAGMA schema_version");
    version.Step();
    return static_cast<int>(version.Whole(0));
}

void Database::Write(const Store::Values& changes) {
    const TimeLimit limit(connection_.get(), kLongestWrite);
    try {
        Execute(connection_.get(), "BEGIN IMMEDIATE");
        // Whatever another program added since the file was checked, such as a trigger, would run in this write.
        if (SchemaVersion() != schemaVersion_) throw Failure(SQLITE_SCHEMA, "another program has changed its tables");
        Statement put(connection_.get(), "INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)");
        for (const auto& [key, value] : changes) {
            put.Bind(1, key);
            std::visit([&](const auto& held) { put.Bind(2, held); }, value);
            put.Step();
        }
        Execute(connection_.get(), "COMMIT");
    } catch (const Failure&) {
        // The connection is kept while another program holds the save, to try again at no cost.
        if (!sqlite3_get_autocommit(connection_.get()))
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace platform
