#include "platform/Sqlite.h"

#include <fmt/core.h>

#include <cctype>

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

}  // namespace

void Check(sqlite3* database, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw Failure(code, sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Connection Connect(const fs::path& file, const char* options) {
    sqlite3* database = nullptr;
    const std::string uri = fmt::format("{}?{}", UriOf(file), options);
    const int code =
        sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
    Check(database_, sqlite3_bind_blob64(statement_, place, bytes.data(), bytes.size(), SQLITE_STATIC));
}

bool Statement::Step() {
    const int code = sqlite3_step(statement_);
    Check(database_, code);
    if (code == SQLITE_DONE) sqlite3_reset(statement_);
    return code == SQLITE_ROW;
}

std::string Statement::Text(int column) {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    return {text, text + sqlite3_column_bytes(statement_, column)};
}

std::vector<std::uint8_t> Statement::Bytes(int column) {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    return {bytes, bytes + sqlite3_column_bytes(statement_, column)};
}

void CheckIntact(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") throw Failure(SQLITE_CORRUPT, "the file is damaged");
}

}  // namespace platform::sqlite
