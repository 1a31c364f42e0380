/*
 * Looks up a range of colours by the backdrop's floorColorSwitch whenever the object is switched
 * on, so a reused one takes on the current area's colours.
 */
#include "game/scenery/ExplosionParticle.h"

#include <array>

#include "game/core/data/Counts.h"
#include "game/scenery/Background.h"

namespace game {
namespace {

constexpr Between<Color> kGrey{Color::Bytes(209, 209, 209), kWhite};

// The rows follow the 0-based area index, so their order must match that of the areas.
constexpr std::array<Between<Color>, kAreaCount> kColorsOfFloor{{
    kGrey,
    {Color::Bytes(150, 255, 255), Color::Bytes(220, 255, 255)},
    {Color::Bytes(200, 200, 200), kWhite},
    {Color::Bytes(100, 150, 180), Color::Bytes(130, 170, 210)},
    {Color::Bytes(200, 200, 180), kWhite},
    {Color::Bytes(80, 200, 255), Color::Bytes(120, 220, 255)},
    {Color::Bytes(200, 200, 110), Color::Bytes(255, 250, 160)},
    kGrey,
    kGrey,
    kGrey,
}};

}  // namespace

void ExplosionParticle::SetColor() const {
    ps->startColor = kColorsOfFloor.at(Background::instance->floorColorSwitch);
}

}  // namespace game
