#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Something that a step found between two colliders, kept until the step is over and the game may hear of it.
struct Contact {
    enum class Kind : std::uint8_t { Collision, TriggerExit, TriggerEnter, TriggerStay };

    Kind kind{};
    Collider* first = nullptr;
    Collider* second = nullptr;
    /// The colliders' lives when it was found: switching either off, however briefly, cancels it.
    std::pair<std::uint32_t, std::uint32_t> lives;
    /// Orders the meetings of one step, so that a shot hits the nearer of two targets first.
    float when = 0;
    /// Of the first, as seen from the second.
    Vec2 relativeVelocity;
};

/// Lists of colliders and contacts start out this long, so that even a crowded step allocates nothing.
inline constexpr std::size_t kUsualCrowd = 1024;

}  // namespace engine
