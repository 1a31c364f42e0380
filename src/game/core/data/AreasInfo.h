#pragma once

#include <array>
#include <string_view>

#include "game/core/data/Counts.h"

/// The areas by their 0-based index, and what it takes to open each.
namespace game::AreasInfo {

// Read qualified, as AreasInfo::gem, the tables are named as the members of a struct are.
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr std::array<std::string_view, kAreaCount> name{
    "The plateau",     "The frozen",      "The ruins",    "Blue stone", "Land of oath",
    "Ice dragon tomb", "Sacred highland", "Power circle", "Laboratory", "Mech dump",
};

/// The gem total. It has one entry more than there are areas, for whoever looks one past the newest.
inline constexpr std::array<int, kAreaCount + 1> gem{0, 0, 50, 150, 300, 500, 750, 1050, 1350, 1650, 1950};

/// The best score in the area before.
inline constexpr auto highscore = [] {
    std::array<int, gem.size()> scores{};
    for (int area = 0; area < std::ssize(scores); ++area) scores[area] = 3000 * area * (area + 3);
    return scores;
}();
// NOLINTEND(readability-identifier-naming)

}  // namespace game::AreasInfo
