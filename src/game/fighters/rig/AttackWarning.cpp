/*
 * Draws the warning of a blow as a fixed rim and a core that grows to fill it. SetBox or SetCircle
 * picks sprites and size, and Show then works out the core from the rim's size and fit as the clip
 * plays.
 */
#include "game/fighters/rig/AttackWarning.h"

namespace game {
namespace {

constexpr float kAppeared = 0.1f;
constexpr float kFull = 0.78f;
constexpr float kCoreAlpha = 0.7f;
/// Times its height.
constexpr float kLaneLength = 4;

}  // namespace

AttackWarning::AttackWarning() {
    states = {{kShow, &clip_}};
}

void AttackWarning::SetBox(Vec2 size) {
    // At a height of 2, a width of 7.9 is a dome and 8 a lane.
    SetShape(size.x < kLaneLength * size.y ? dome : lane, SpriteRenderer::Fit::Slice, size);
}

void AttackWarning::SetCircle(float diameter) {
    SetShape(circle, SpriteRenderer::Fit::Stretch, {diameter, diameter});
}

void AttackWarning::SetShape(const Look& look, SpriteRenderer::Fit rimFit, Vec2 size) {
    SR_Rim->sprite = look.rim;
    SR_Rim->fit = rimFit;
    SR_Core->sprite = look.core;
    SR_Core->fit = look.coreFit;
    SR_Rim->size = SR_Core->size = size;
}

void AttackWarning::OnEnable() {
    Play(kShow, 1);
}

void AttackWarning::Show(const AnimationClip& /*clip*/, float time, float /*elapsed*/) {
    const float alpha = Clamp01(time / kAppeared) * Clamp01((1 - time) / (1 - kFull));
    SR_Rim->color.a = alpha;
    SR_Core->color.a = alpha * kCoreAlpha;
    if (!SR_Rim->size) return;

    const Vec2 size = *SR_Rim->size;
    // At time 0.39 half is filled. A box 4 wide then has a core 2 wide, centred at x = 1, so its
    // edge stays on the rim's at x = 2.
    const float filled = Clamp01(time / kFull);
    const bool isBox = SR_Rim->fit == SpriteRenderer::Fit::Slice;
    SR_Core->size = Vec2{size.x * filled, isBox ? size.y : size.y * filled};
    SR_Core->tf->SetLocalPosition({isBox ? size.x * (1 - filled) / 2 : 0, 0});
}

}  // namespace game
