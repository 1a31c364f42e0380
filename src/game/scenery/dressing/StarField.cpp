/*
 * Rolls the same stars anew at each draw from a fixed seed, so none is stored and yet each keeps
 * its place.
 */
#include "game/scenery/dressing/StarField.h"

#include "engine/draw/Painter.h"

namespace game {
namespace {

constexpr int kStarCount = 230;
constexpr std::uint64_t kSeed = 7;
constexpr Rect kField{{-29, 6}, {29, 35}};
constexpr float kFadeHeight = 8;
constexpr float kTwinkleDepth = 0.3f;

}  // namespace

void StarField::Draw(Painter& painter) const {
    const Vec2 origin = tf->Position();
    RandomSource dice(kSeed);
    for (int star = 0; star < kStarCount; ++star) {
        // The braces fix the order of the rolls, x before y. Even an invisible star must take all
        // its rolls, or those after it would move.
        const Vec2 place{dice.Float(kField.min.x, kField.max.x), dice.Float(kField.min.y, kField.max.y)};
        // Many faint ones and a few bright ones.
        const float scale = Lerp(0.3f, 1.f, std::pow(dice.Float(0, 1), 6.f)) / kArtUnitsPerWorldUnit;
        const float twinkle = std::sin(Time::Now() * dice.Float(1, 3) + star);
        // The twinkle swings the last factor between 1 and 0.4.
        const float opacity = Clamp01((place.y - lowestY) / kFadeHeight) * (1 - kTwinkleDepth * (1 + twinkle));
        if (opacity > 0) {
            painter.Draw(*sprite, Affine::From(origin + place, 0, {scale, scale}), color.WithAlpha(opacity));
        }
    }
}

}  // namespace game
