/*
 * Finds the clip for a fighter's state among those read at construction, by a slot name made from
 * the state. A fighter's own clip may be absent and then gives null, while a missing shared one
 * throws.
 */
#include "game/core/data/AnimClips.h"

#include <fmt/format.h>

#include "game/fighters/rig/ClipReader.h"

namespace game {
namespace {

constexpr std::string_view kFolder = "clips/fighters";

}  // namespace

AnimClips::AnimClips() : bySlot_(ReadFighterClips(kFolder)) {}

const FighterClip& AnimClips::BaseClip(std::string_view state) const {
    // Only what follows the first underscore names the slot, so "Base_Run" would give "Run".
    // Without an underscore, `npos` + 1 wraps to 0 and the whole name is used.
    return InSlot(state.substr(state.find('_') + 1));
}

const FighterClip* AnimClips::OwnClip(std::string_view fighter, std::string_view state) const {
    fmt::memory_buffer slot;
    fmt::format_to(std::back_inserter(slot), "{}.{}", fighter, state.substr(state.find('_') + 1));
    const auto found = bySlot_.find(std::string_view(slot.data(), slot.size()));
    return found == bySlot_.end() ? nullptr : &found->second;
}

const FighterClip& AnimClips::InSlot(std::string_view list, int index) const {
    fmt::memory_buffer slot;
    fmt::format_to(std::back_inserter(slot), "{}[{}]", list, index);
    return InSlot({slot.data(), slot.size()});
}

const FighterClip& AnimClips::InSlot(std::string_view slot) const {
    const auto found = bySlot_.find(slot);
    if (found == bySlot_.end()) throw AssetError(fmt::format("{}: no clip has \"{}\" among its slots", kFolder, slot));
    return found->second;
}

}  // namespace game
