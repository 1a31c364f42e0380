/*
 * Flies a gem's icon in a straight line from where it was spawned to its end point in 0.4 seconds
 * of real time, then switches the object off.
 */
#include "game/screens/FlyingGemImageForUI.h"

#include "game/core/data/Sprites.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 0.4f;
// Degrees a second
constexpr float kSlowestSpin = 750;
constexpr float kFastestSpin = 1500;

}  // namespace

void FlyingGemImageForUI::Init(const Spawn& spawn) {
    const Sprites::List gems = Sprites::instance->gemSpriteList;
    // The remainder keeps any picture number within the list, which must not be empty.
    IMG_Gem->sprite = gems[static_cast<std::size_t>(spawn.Int(0)) % gems.size()];
    StartRoutine(IE_Moving(tf->Position(), spawn.Point(2), spawn[1]));
}

Routine FlyingGemImageForUI::IE_Moving(Vec2 startPos, Vec2 endPos, float startSize) {
    const float rotSpeed = Random::Sign() * Random::Float(kSlowestSpin, kFastestSpin);
    for (float elapsed = 0; elapsed < kFlightSeconds; elapsed += Time::UnscaledDeltaTime()) {
        const float t = elapsed / kFlightSeconds;
        tf->SetPosition(Lerp(startPos, endPos, t));
        // Full size for the first half, then from three quarters down to half: 80 becomes 60 and
        // ends near 40.
        tf->SetLocalScale(t > 0.5f ? startSize * (1 - t / 2) : startSize);
        IMG_Gem->tf->SetLocalRotation(rotSpeed * elapsed);
        co_await NextFrame;
    }
    Object().SetActive(false);
}

}  // namespace game
