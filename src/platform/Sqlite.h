#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::sqlite {

/// What SQLite said when a call failed.
class Failure : public std::runtime_error {
public:
    /// `systemError` is the `errno` of the call to the system that failed under it, or 0.
    Failure(int code, const std::string& message, int systemError = 0)
        : std::runtime_error(message), code_(code), systemError_(systemError) {}
    /// Another program holds the file, which says nothing about its health.
    bool IsBusy() const { return code_ == SQLITE_BUSY; }
    /// The file or what SQLite keeps beside it could not be opened as asked, such as for writing.
    bool IsCantOpen() const { return code_ == SQLITE_CANTOPEN || code_ == SQLITE_READONLY; }
    /// There is no room for the file or for its logs. SQLite says so only when the file itself grows: when its logs
    /// cannot be made, it calls it an I/O error.
    bool IsDiskFull() const;
    int Code() const { return code_; }

private:
    int code_;
    int systemError_;
};

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

/// Throws on anything but success, a row or the end of the rows.
void Check(sqlite3* database, int code);

void Execute(sqlite3* database, const char* sql);

/// `options` are those of an SQLite file name, such as "mode=ro".
Connection Connect(const std::filesystem::path& file, const char* options);

class Statement {
public:
    Statement(sqlite3* database, const char* sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void Bind(int place, int value);
    void Bind(int place, std::int64_t value);
    void Bind(int place, float value);
    /// The text and the bytes must outlive the statement's next step.
    void Bind(int place, const std::string& text);
    void Bind(int place, std::span<const std::uint8_t> bytes);

    /// Whether there is another row. After the last one the statement can run again.
    bool Step();

    int Type(int column) { return sqlite3_column_type(statement_, column); }
    std::string Text(int column);
    std::int64_t Whole(int column) { return sqlite3_column_int64(statement_, column); }
    double Real(int column) { return sqlite3_column_double(statement_, column); }
    int Size(int column) { return sqlite3_column_bytes(statement_, column); }
    std::vector<std::uint8_t> Bytes(int column);

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

/// Throws unless the file passes SQLite's quick check of its pages and indices.
void CheckIntact(sqlite3* database);

/// A table of one of the game's files.
struct Table {
    const char* name;
    const char* create;
    /// Each column's name, type and place in the key, as SQLite tells them.
    const char* shape;
};

/// What a file holds besides SQLite's own: nothing yet, exactly the game's tables, or anything else. A view, an index
/// or a trigger of another program could change what the game's queries do, or keep them from ever ending.
enum class Contents { Nothing, Ours, Foreign };

Contents ContentsOf(sqlite3* database, std::span<const Table> tables);

/// All the tables at once: a file with only some of them would be another program's ever after.
void MakeTables(sqlite3* database, std::span<const Table> tables);

/// How often a query that may be cut off looks at the clock: often enough to stop within a millisecond, seldom enough
/// to cost nothing.
inline constexpr int kInstructionsBetweenLooks = 1000;

/// Cuts off the queries of a connection that run for longer than a limit, for as long as it lives.
class TimeLimit {
public:
    using Clock = std::chrono::steady_clock;

    TimeLimit(sqlite3* database, Clock::duration longest);
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;
    ~TimeLimit();

private:
    static int Expired(void* limit);

    sqlite3* database_;
    Clock::time_point end_;
};

}  // namespace platform::sqlite
