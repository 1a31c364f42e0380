#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "engine/system/GameServices.h"
#include "platform/ServicesWorker.h"
#include "platform/Sqlite.h"

/// The file of the game's services, as each job on the worker opens it.
namespace platform::ServicesFile {

using Problem = engine::GameServices::Problem;

inline constexpr const char* kFileName = "services.db";
inline constexpr std::size_t kLongestAccount = 64;

/// A file or a folder that the game will not use. Its message says why, for the log.
class Refused : public std::runtime_error {
public:
    Refused(Problem problem, const char* reason);
    const Problem& What() const { return problem_; }

private:
    Problem problem_;
};

/// Whether a name can stand for an account: short, printable, and without the commas that separate the fields of
/// a saved game. In the file's queries it is `is_account(name)`.
bool IsAccountName(std::string_view name);

/// Opens the file in the folder, made if need be, with its queries under the worker's guard. Throws `Refused` for
/// a folder or a file that is not one, and `sqlite::Failure` for whatever the file itself does.
sqlite::Connection Open(const std::filesystem::path& folder, ServicesWorker& worker);

/// Checks the whole file, and gives one that holds nothing the game's tables. A file of another program is left
/// as it is and `Refused`.
void Prepare(sqlite3* database, const std::filesystem::path& folder);

/// What a failure of the file's own says to the player.
Problem ProblemOf(const sqlite::Failure& failure, const std::filesystem::path& folder);

}  // namespace platform::ServicesFile
