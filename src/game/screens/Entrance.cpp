/*
 * Plays a 0.2-second entrance in which one progress value drives opacity, offset and scale.
 */
#include "game/screens/Entrance.h"

#include "engine/animation/Ease.h"

namespace game {
namespace {

constexpr float kSeconds = 0.2f;

}  // namespace

Routine Entrance::IE_Enter() {
    for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::UnscaledDeltaTime()) {
        Show(elapsed / kSeconds);
        co_await NextFrame;
    }
    // The loop ends before progress reaches 1, so this puts the object exactly in its final state.
    Show(1);
}

void Entrance::Show(float progress) {
    const float settled = Eased(Ease::Back, progress);
    tf->opacity = Eased(Ease::Out, progress);
    tf->SetLocalPosition(home_ + fromOffset_ * (1 - settled));
    tf->SetLocalScale(Lerp(fromScale_, 1.f, settled));
}

}  // namespace game
