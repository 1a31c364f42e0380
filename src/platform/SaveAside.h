#pragma once

#include <filesystem>
#include <optional>

namespace platform {

/// Moves a save that cannot be read out of the way as `unreadable-N.db`, with the logs beside it that may hold its
/// newest progress, and gives its new name. A kill at any moment leaves the save either where it was or moved aside
/// with its logs, or else a state that `FinishMovingAside` mends. Throws `std::filesystem::filesystem_error` when
/// the save cannot be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file);

/// With the save gone, a log of it that is left behind would be taken for the log of the next one. This finishes
/// the move that a kill interrupted, and gives the name that the old save, or its log, is now kept under.
std::optional<std::filesystem::path> FinishMovingAside(const std::filesystem::path& file);

}  // namespace platform
