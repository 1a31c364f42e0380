/*
 * Draws the shadow at floor level, whatever the object's height.
 */
#include "game/fighters/GroundShadow.h"

#include "game/core/Layers.h"

namespace game {
namespace {

constexpr float kHalvingHeight = 12;

}  // namespace

GroundShadow::GroundShadow(float width) : width_(width) {
    sortingLayer = SortingLayers::Shadows;
}

void GroundShadow::Draw(Painter& painter) const {
    const Affine world = tf->WorldMatrix();
    // Strength is 1 on or below the floor, a half at height 12 and a third at 24.
    const float strength = 1 / (1 + std::max(world.origin.y, 0.f) / kHalvingHeight);
    // Dividing by the sprite's width makes width_ the drawn width at strength 1.
    const float scale = width_ * world.xAxis.Length() * strength / sprite_->bounds.Size().x;
    painter.Draw(*sprite_, Affine::From({world.origin.x, 0}, 0, {scale, scale}),
                 ShownColor() * kWhite.WithAlpha(strength));
}

}  // namespace game
