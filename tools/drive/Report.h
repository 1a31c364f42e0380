#pragma once

#include <cstdint>
#include <string>

namespace drive {

/// The state of the running game, as one line of JSON.
std::string Report();

/// Sums up the simulation. Two runs that have drifted apart by a single bit give different values.
std::uint64_t StateHash();

}  // namespace drive
