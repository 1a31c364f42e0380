/*
 * Compares the label's text with the last one seen each frame. A change sets pop_ to 1, and it
 * runs out in unscaled time, whatever the game's speed.
 */
#include "game/screens/PopOnChange.h"

namespace game {
namespace {

constexpr float kSeconds = 0.25f;

}  // namespace

void PopOnChange::LateUpdate() {
    pop_ = label_.text == shown_ ? Clamp01(pop_ - Time::UnscaledDeltaTime() / kSeconds) : 1;
    shown_ = label_.text;
    tf->opacity = shown_.empty() ? 0 : 1;
    // Squared, the jump shrinks fast at first: with a scale_ of 1.4, a pop_ of 0.5 gives a size of
    // 1.1.
    tf->SetLocalScale(Lerp(1.f, scale_, pop_ * pop_));
}

}  // namespace game
