#pragma once

#include <map>

#include "engine/data/Data.h"
#include "game/fighters/rig/FighterClip.h"

namespace game {

/// Reads every file of a folder and returns the clips by the slots that they claim. The files share one set of
/// names, so a clip may use any file's poses and shorthands. assets/clips/fighters/base.toml shows the format.
std::map<std::string, FighterClip, std::less<>> ReadFighterClips(std::string_view folder);

}  // namespace game
