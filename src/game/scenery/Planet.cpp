/*
 * Moves the object 0.01 every tenth of a second and reverses it at either limit.
 */
#include "game/scenery/Planet.h"

namespace game {
namespace {

constexpr float kLeftmost = -15;
constexpr float kRightmost = 10;

}  // namespace

Routine Planet::IE_Move() {
    float speed = 0.01f;
    while (true) {
        co_await Seconds(0.1f);
        const Vec2 next = tf->LocalPosition() + Vec2{speed, 0};
        if (next.x < kLeftmost || next.x > kRightmost) speed = -speed;
        // Without the clamp, an overshoot could reverse it twice.
        tf->SetLocalPosition({std::clamp(next.x, kLeftmost, kRightmost), next.y});
    }
}

}  // namespace game
