/*
 * Wraps SQLite's C calls so that a failure arrives as a thrown Failure instead of a code to test.
 * Opening, preparing, binding and stepping pass their codes through Check, which reads the message
 * and the errno from the connection before a later call replaces them. ContentsOf tells an empty
 * file from a known or a foreign one, and MakeTables fills an empty one. Statement and TimeLimit
 * keep the raw connection pointer, so both must end before the Connection does.
 */
#include "platform/Sqlite.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <utility>

namespace platform::sqlite {
namespace {

namespace fs = std::filesystem;

// Escaped, so that a '?' in a folder's name is never taken for the start of the options.
std::string UriOf(const fs::path& file) {
    std::string uri = "file://";
    for (const unsigned char letter : fs::absolute(file).string()) {
        uri += std::isalnum(letter) || letter == '/' ? std::string(1, static_cast<char>(letter))
                                                     : fmt::format("%{:02X}", letter);
    }
    return uri;
}

/// The `errno` under the last failure. SQLite may lose it on the way out of a write that failed, but the file keeps it.
int LastSystemError(sqlite3* database) {
    int error = sqlite3_system_errno(database);
    if (error == 0) sqlite3_file_control(database, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error;
}

}  // namespace

void Check(sqlite3* database, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    const int systemError = LastSystemError(database);
    // Failure copies the message, whose memory belongs to the connection and changes with later
    // calls.
    const Failure failure(code, sqlite3_errmsg(database), systemError);
    // SQLite's own words for it, "disk I/O error", would send the player to look for a broken disk.
    throw failure.IsDiskFull() ? Failure(code, "the disk is full", systemError) : failure;
}

// A file that may grow no further, for the limits of this process, is as good as a full disk to the player.
bool Failure::IsDiskFull() const {
    // The low byte is the primary code, so extended ones match too: 778, a failed write, is 10 | 3
    // << 8 and gives SQLITE_IOERR, 10.
    const bool underIo = (code_ & 0xFF) == SQLITE_IOERR;
    return (code_ & 0xFF) == SQLITE_FULL ||
           (underIo && (systemError_ == ENOSPC || systemError_ == EDQUOT || systemError_ == EFBIG));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Connection Connect(const fs::path& file, const char* options) {
    sqlite3* database = nullptr;
    const std::string uri = fmt::format("{}?{}", UriOf(file), options);
    // These flags are the widest access allowed; a "mode=ro" in the options narrows it.
    const int code =
        sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a connection even when opening fails, so it is owned before Check can
    // throw.
    Connection connection(database, sqlite3_close);
    Check(database, code);
    return connection;
}

Statement::Statement(sqlite3* database, const char* sql) : database_(database) {
    Check(database_, sqlite3_prepare_v2(database_, sql, -1, &statement_, nullptr));
}

void Statement::Bind(int place, int value) {
    Check(database_, sqlite3_bind_int(statement_, place, value));
}

void Statement::Bind(int place, std::int64_t value) {
    Check(database_, sqlite3_bind_int64(statement_, place, value));
}

void Statement::Bind(int place, float value) {
    Check(database_, sqlite3_bind_double(statement_, place, value));
}

void Statement::Bind(int place, const std::string& text) {
    Check(database_, sqlite3_bind_text64(statement_, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void Statement::Bind(int place, std::span<const std::uint8_t> bytes) {
    // An empty span with a null pointer is bound as NULL, not as an empty blob.
    Check(database_, sqlite3_bind_blob64(statement_, place, bytes.data(), bytes.size(), SQLITE_STATIC));
}

bool Statement::Step() {
    const int code = sqlite3_step(statement_);
    Check(database_, code);
    // Resetting keeps the bound values. A caller that stops before the last row leaves the
    // statement active until it is destroyed.
    if (code == SQLITE_DONE) sqlite3_reset(statement_);
    return code == SQLITE_ROW;
}

std::string Statement::Text(int column) {
    // The text is fetched before its size, since fetching may convert it and change the byte
    // count. NULL gives an empty string.
    const unsigned char* text = sqlite3_column_text(statement_, column);
    return {text, text + sqlite3_column_bytes(statement_, column)};
}

std::vector<std::uint8_t> Statement::Bytes(int column) {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    return {bytes, bytes + sqlite3_column_bytes(statement_, column)};
}

void CheckIntact(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check");
    // An intact file answers with the single row "ok", so the first row decides.
    if (!check.Step() || check.Text(0) != "ok") throw Failure(SQLITE_CORRUPT, "the file is damaged");
}

namespace {

// For "id INTEGER PRIMARY KEY, name TEXT" this gives "id INTEGER 1, name TEXT 0", where 0 means
// outside the key.
std::string ShapeOf(sqlite3* database, const std::string& table) {
    std::string shape;
    Statement columns(database, "SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid");
    columns.Bind(1, table);
    while (columns.Step()) {
        if (!shape.empty()) shape += ", ";
        shape += columns.Text(0) + " " + columns.Text(1) + " " + std::to_string(columns.Whole(2));
    }
    return shape;
}

}  // namespace

Contents ContentsOf(sqlite3* database, std::span<const Table> tables) {
    std::vector<std::pair<std::string, std::string>> entries;
    // Unescaped, the underscore would match any letter and hide names that are not SQLite's own.
    for (Statement entry(database,
                         R"(SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\_%' ESCAPE '\')");
         entry.Step();) {
        entries.emplace_back(entry.Text(0), entry.Text(1));
    }
    if (entries.empty()) return Contents::Nothing;
    if (entries.size() != tables.size()) return Contents::Foreign;
    // With the counts equal and table names unique in a file, matching every entry also proves
    // that no table is missing.
    const bool ours = std::ranges::all_of(entries, [&](const auto& entry) {
        const auto table = std::ranges::find_if(tables, [&](const Table& ours) { return entry.second == ours.name; });
        return entry.first == "table" && table != tables.end() && ShapeOf(database, entry.second) == table->shape;
    });
    return ours ? Contents::Ours : Contents::Foreign;
}

void MakeTables(sqlite3* database, std::span<const Table> tables) {
    // Takes the write lock at once. If a create throws, COMMIT is not reached, and closing the
    // connection rolls everything back.
    Execute(database, "BEGIN IMMEDIATE");
    for (const Table& table : tables) Execute(database, table.create);
    Execute(database, "COMMIT");
}

TimeLimit::TimeLimit(sqlite3* database, Clock::duration longest) : database_(database), end_(Clock::now() + longest) {
    // A connection has one progress handler, so a second limit would replace the first.
    sqlite3_progress_handler(database_, kInstructionsBetweenLooks, &Expired, this);
}

TimeLimit::~TimeLimit() {
    sqlite3_progress_handler(database_, 0, nullptr, nullptr);
}

int TimeLimit::Expired(void* limit) {
    // The end is fixed at construction, so successive queries share one allowance. A nonzero
    // answer interrupts the query, which Check then throws as a Failure.
    return Clock::now() > static_cast<TimeLimit*>(limit)->end_ ? 1 : 0;
}

}  // namespace platform::sqlite
