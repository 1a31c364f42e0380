#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/system/Store.h"
#include "platform/Sqlite.h"

namespace platform {

using DatabaseError = sqlite::Failure;

/// The store's values as one table of an SQLite file. Every failure is a `DatabaseError`.
class Database {
public:
    /// Checks the whole file and leaves it as it is. Only the keys asked for are read: any others stay in the file.
    /// Values of a kind that the store lacks are passed over.
    static engine::Store::Values Read(const std::filesystem::path& file, std::span<const std::string> keys);

    /// Opens the file for writing, and makes it if need be.
    explicit Database(const std::filesystem::path& file);

    /// One transaction. After a failure the connection is to be dropped, which rolls it back.
    void Write(const engine::Store::Values& changes);

private:
    sqlite::Connection connection_;
};

}  // namespace platform
