#include "platform/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Store;

void Check(sqlite3* database, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError(code, sqlite3_errmsg(database));
    }
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(database_, sqlite3_prepare_v2(database_, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void Bind(int place, int value) { Check(database_, sqlite3_bind_int(statement_, place, value)); }
    void Bind(int place, float value) { Check(database_, sqlite3_bind_double(statement_, place, value)); }
    void Bind(int place, const std::string& text) {
        Check(database_, sqlite3_bind_text64(statement_, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Whether there is another row. After the last one the statement can run again.
    bool Step() {
        const int code = sqlite3_step(statement_);
        Check(database_, code);
        if (code == SQLITE_DONE) sqlite3_reset(statement_);
        return code == SQLITE_ROW;
    }

    std::string Text(int column) {
        const unsigned char* text = sqlite3_column_text(statement_, column);
        return {text, text + sqlite3_column_bytes(statement_, column)};
    }

    std::optional<Store::Value> Value(int column) {
        const int type = sqlite3_column_type(statement_, column);
        if (type == SQLITE_TEXT) return Text(column);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 whole = sqlite3_column_int64(statement_, column);
            if (std::in_range<int>(whole)) return static_cast<int>(whole);
        }
        if (type == SQLITE_FLOAT) {
            const double real = sqlite3_column_double(statement_, column);
            if (std::abs(real) <= std::numeric_limits<float>::max()) return static_cast<float>(real);
        }
        return std::nullopt;
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

// Escaped, so that a '?' in a folder's name is never taken for the start of the options.
std::string UriOf(const fs::path& file) {
    std::string uri = "file://";
    for (const unsigned char letter : fs::absolute(file).string()) {
        uri += std::isalnum(letter) || letter == '/' ? std::string(1, static_cast<char>(letter))
                                                     : fmt::format("%{:02X}", letter);
    }
    return uri;
}

Database::Connection Connect(const fs::path& file, const char* options) {
    sqlite3* database = nullptr;
    const std::string uri = fmt::format("{}?{}", UriOf(file), options);
    const int code =
        sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database::Connection connection(database, sqlite3_close);
    Check(database, code);
    return connection;
}

bool HasContent(const fs::path& file) {
    std::error_code missing;
    return fs::file_size(file, missing) > 0 && !missing;
}

}  // namespace

bool DatabaseError::IsBusy() const {
    return code_ == SQLITE_BUSY;
}

Store::Values Database::Read(const fs::path& file) {
    // Only a run that was killed leaves a log to replay. Without one the file is read as it lies, which also works
    // on a full or read-only disk.
    const bool unfinished = HasContent(file.string() + "-wal") || HasContent(file.string() + "-journal");
    const Connection connection = Connect(file, unfinished ? "mode=rw" : "mode=ro&immutable=1");
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Statement check(connection.get(), "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "the file is damaged");

    // A run that was killed in its first moments may not have made the table yet.
    if (!Statement(connection.get(), "SELECT 1 FROM sqlite_master").Step()) return {};

    Store::Values values;
    for (Statement rows(connection.get(), "SELECT key, value FROM store"); rows.Step();) {
        if (auto value = rows.Value(1)) values.insert_or_assign(rows.Text(0), *std::move(value));
    }
    return values;
}

Database::Database(const fs::path& file) : connection_(Connect(file, "mode=rwc")) {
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
