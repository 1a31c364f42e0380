/*
 * Shifts a loose item's picture by its pivot and sets it spinning, once in its life.
 */
#include "game/fighters/DropedEquip.h"

namespace game {
namespace {

constexpr float kSpin = 1000;
constexpr Vec2 kMiddle{0.5f, 0.5f};

}  // namespace

Vec2 DropedEquip::GetSpritePivot(const Sprite& sprite) {
    const Vec2 centre = sprite.bounds.Centre();
    const Vec2 extents = sprite.bounds.Size() / 2;
    // A centre of (0.5, 0) with extents of (1, 1) gives a pivot of (0.25, 0.5).
    return {0.5f - centre.x / extents.x * 0.5f, 0.5f - centre.y / extents.y * 0.5f};
}

void DropedEquip::OnEnable() {
    // Switching it on again must not shift the picture twice.
    if (std::exchange(placed_, true)) return;
    if (sr->sprite) TF_SPR->SetLocalPosition(TF_SPR->LocalPosition() + GetSpritePivot(*sr->sprite) - kMiddle);
    rb->SetAngularVelocity(Random::Int(0, 2) == 0 ? kSpin : -kSpin);
}

}  // namespace game
