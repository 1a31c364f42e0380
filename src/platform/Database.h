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
    /// Values of a kind that the store lacks are passed over. A file that holds anything but the game's table is
    /// refused, and so is one that takes too long to answer.
    static engine::Store::Values Read(const std::filesystem::path& file, std::span<const std::string> keys);

    /// Opens the file for writing, and makes it if need be. A file that holds anything but the game's table is
    /// refused.
    explicit Database(const std::filesystem::path& file);

    /// One transaction, all of it or nothing. After a failure that is not `IsBusy` the connection is to be dropped.
    void Write(const engine::Store::Values& changes);

private:
    int SchemaVersion();

    sqlite::Connection connection_;
    /// As the file was when it was checked.
    int schemaVersion_ = 0;
};

}  // namespace platform
