#pragma once

namespace platform {

/// Tells the player why the game cannot run, and ends the program with a failure.
[[noreturn]] void ExitWithMessage(const char* message);

}  // namespace platform
