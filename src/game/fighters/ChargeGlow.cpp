/*
 * Drives a weapon's colour through a reference, step by step, from blinking to fading and back to
 * its own.
 */
#include "game/fighters/ChargeGlow.h"

#include "game/core/YieldInstructionCache.h"

namespace game {
namespace {

constexpr Color kGlowYellow{1, 1, 0};
constexpr float kFadePerSecond = 1.3f;

}  // namespace

Routine ChargeGlow(Color& color, const Color& own, Blink blink, std::function<bool()> lasts) {
    // Asked only between whole blinks, so a blink under way is finished first.
    while (lasts()) {
        color = kGlowYellow;
        co_await WaitForSeconds(blink.yellowSeconds);
        color = kWhite;
        co_await WaitForSeconds(blink.whiteSeconds);
    }
    // From 1 down at 1.3 a second, the fade takes about 0.77 s.
    for (float f = 1; f > 0; f -= kFadePerSecond * Time::FixedDeltaTime()) {
        color = Color{f, f, f};
        co_await NextStep;
    }
    color = own;
}

}  // namespace game
