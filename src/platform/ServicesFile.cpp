#include "platform/ServicesFile.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <utility>

#include "engine/ui/Utf8.h"
#include "platform/FileKind.h"

namespace platform::ServicesFile {
namespace {

namespace fs = std::filesystem;
using Fault = engine::GameServices::Fault;
using namespace sqlite;

// Another machine may be writing the file through the synced folder.
constexpr int kBusyMilliseconds = 500;

constexpr std::array<Table, 3> kTables{{
    {"snapshots",
     "CREATE TABLE IF NOT EXISTS snapshots (account TEXT, name TEXT, content BLOB, description TEXT,"
     " PRIMARY KEY (account, name)) WITHOUT ROWID",
     "account TEXT 1, name TEXT 2, content BLOB 0, description TEXT 0"},
    {"scores",
     "CREATE TABLE IF NOT EXISTS scores (board TEXT, account TEXT, score INTEGER, PRIMARY KEY (board, account))"
     " WITHOUT ROWID",
     "board TEXT 1, account TEXT 2, score INTEGER 0"},
    {"achievements",
     "CREATE TABLE IF NOT EXISTS achievements (account TEXT, id TEXT, PRIMARY KEY (account, id)) WITHOUT ROWID",
     "account TEXT 1, id TEXT 2"},
}};

void MakeOurTables(sqlite3* database) {
    // No log beside the file, so that a copy of the folder is always whole.
    Execute(database, "PRAGMA journal_mode = DELETE");
    MakeTables(database, kTables);
}

void IsAccount(sqlite3_context* context, int /*count*/, sqlite3_value** values) {
    const bool text = sqlite3_value_type(values[0]) == SQLITE_TEXT;
    const auto* name = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const auto size = static_cast<std::size_t>(sqlite3_value_bytes(values[0]));
    sqlite3_result_int(context, text && IsAccountName({name, size}) ? 1 : 0);
}

/// Whether the disk or the permissions keep the place from being written. One that is not there is not read-only.
bool IsReadOnly(const fs::path& place) {
    return access(place.c_str(), W_OK) != 0 && (errno == EROFS || errno == EACCES);
}

/// As the player can find it, from wherever the game was started.
std::string Where(const fs::path& path) {
    std::error_code unknown;
    const fs::path absolute = fs::absolute(path, unknown);
    return (unknown ? path : absolute).lexically_normal().string();
}

}  // namespace

Refused::Refused(Problem problem, const char* reason) : std::runtime_error(reason), problem_(std::move(problem)) {}

// Counted in letters, as the player is told, and not in bytes: a name in Korean or Japanese takes three a letter.
bool IsAccountName(std::string_view name) {
    const auto letters = std::ranges::count_if(name, engine::BeginsACharacter);
    return !name.empty() && std::cmp_less_equal(letters, kLongestAccount) &&
           std::ranges::none_of(name, [](char byte) { return engine::IsControl(byte) || byte == ','; });
}

Connection Open(const fs::path& folder, ServicesWorker& worker) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) throw Refused({Fault::Unreachable, Where(folder)}, "no folder");
    // Anything but a file, such as a pipe, could keep the worker waiting for good, and the game from closing, as
    // it waits for the worker.
    const fs::path file = folder / kFileName;
    if (const auto part = DatabasePartNotAFile(file))
        throw Refused({Fault::Unreachable, Where(part->path)}, "not a file");

    Connection connection = Connect(file, "mode=rwc");
    sqlite3_busy_timeout(connection.get(), kBusyMilliseconds);
    worker.Guard(connection.get());
    Check(connection.get(),
          sqlite3_create_function_v2(connection.get(), "is_account", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                     &IsAccount, nullptr, nullptr, nullptr));
    return connection;
}

void Prepare(sqlite3* database, const fs::path& folder) {
    CheckIntact(database);
    switch (ContentsOf(database, kTables)) {
        case Contents::Nothing: return MakeOurTables(database);
        case Contents::Ours: return;
        case Contents::Foreign:
            throw Refused({Fault::Foreign, Where(folder / kFileName)}, "another program's file, left as it is");
    }
}

Problem ProblemOf(const Failure& failure, const fs::path& folder) {
    const std::string file = Where(folder / kFileName);
    if (failure.IsDiskFull()) return {Fault::DiskFull, file};
    switch (failure.Code() & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return {Fault::Busy, file};
        case SQLITE_INTERRUPT: return {Fault::TooSlow, file};
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return {Fault::Damaged, file};
        // SQLite does not say which is read-only, the folder, where it makes its journal, or the file; and it opens
        // a read-only file for reading, so that only the first write fails.
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
            if (IsReadOnly(folder)) return {Fault::ReadOnly, Where(folder)};
            if (IsReadOnly(folder / kFileName)) return {Fault::ReadOnly, file};
            return {Fault::Unreachable, file};
        default: return {Fault::Unreachable, file};
    }
}

}  // namespace platform::ServicesFile
