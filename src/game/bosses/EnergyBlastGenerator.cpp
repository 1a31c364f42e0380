#include "game/bosses/EnergyBlastGenerator.h"

#include <algorithm>
#include <span>

#include "game/core/Generator.h"
#include "game/core/YieldInstructionCache.h"

namespace game {
namespace {

// A table, named in lower case for what it holds, as the tables of the bosses are.
// NOLINTNEXTLINE(readability-identifier-naming)
constexpr float spacing[] = {5, 18, 38};
// The whole row is shifted, so that no place is always safe.
constexpr float kMostOffset = 5;

}  // namespace

void EnergyBlastGenerator::Init(const Spawn& spawn) {
    StartRoutine(IE_Show(spawn[0], spawn[1], spawn[2], std::max(spawn.Int(3), 0), spawn.As<Layer>(4)));
}

Routine EnergyBlastGenerator::IE_Show(float posX, float width, float attackPower, int pairs, Layer layer) {
    const float centre = posX + Random::Float(-kMostOffset, kMostOffset);
    const auto distances = std::span(spacing).first(std::min<std::size_t>(pairs, std::size(spacing)));
    for (const float distance : distances) {
        for (const float side : {-1.f, 1.f}) {
            Generator::SpawnObj(Kind::EnergyBlast1, {centre + side * (distance + 3 * width), 0},
                                {width + 0.1f, attackPower, layer});
        }
        co_await WaitForSeconds(1 - 0.3f * width);
    }
    Object().SetActive(false);
}

}  // namespace game
