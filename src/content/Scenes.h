#pragma once

#include <string>

namespace content {

/// The scene that a launch loads.
inline const std::string kFirstScene = "Title";

/// Makes the game's scenes known to the engine.
void RegisterScenes();

}  // namespace content
