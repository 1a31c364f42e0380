#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/system/Store.h"

struct sqlite3;

namespace platform {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    /// Another program holds the file, which says nothing about its health.
    bool IsBusy() const;

private:
    int code_;
};

/// The store's values as one table of an SQLite file. Every failure is a `DatabaseError`.
class Database {
public:
    /// Checks the whole file and leaves it as it is. Values of a kind that the store lacks are passed over.
    static engine::Store::Values Read(const std::filesystem::path& file);

    /// Opens the file for writing, and makes it if need be.
    explicit Database(const std::filesystem::path& file);

    /// One transaction. After a failure the connection is to be dropped, which rolls it back.
    void Write(const engine::Store::Values& changes);

    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

private:
    Connection connection_;
};

}  // namespace platform
