#include "game/fighters/rig/AttackWarning.h"

#include "game/core/data/Sprites.h"

namespace game {
namespace {

constexpr float kAppeared = 0.1f;
constexpr float kFull = 0.78f;
constexpr float kCoreAlpha = 0.7f;

}  // namespace

AttackWarning::AttackWarning() {
    states = {{kShow, &clip_}};
}

void AttackWarning::SetBox(Vec2 size) {
    SetShape(Sprites::instance->etcSpriteList[Sprites::Etc::BoxWarning], SpriteRenderer::Fit::Slice, size);
}

void AttackWarning::SetCircle(float diameter) {
    SetShape(Sprites::instance->etcSpriteList[Sprites::Etc::CircleWarning], SpriteRenderer::Fit::Stretch,
             {diameter, diameter});
}

void AttackWarning::SetShape(const Sprite* sprite, SpriteRenderer::Fit fit, Vec2 size) {
    for (SpriteRenderer* shape : {SR_Rim, SR_Core}) {
        shape->sprite = sprite;
        shape->fit = fit;
        shape->size = size;
    }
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
    const float filled = Clamp01(time / kFull);
    const bool isBox = SR_Rim->fit == SpriteRenderer::Fit::Slice;
    SR_Core->size = Vec2{size.x * filled, isBox ? size.y : size.y * filled};
    SR_Core->tf->SetLocalPosition({isBox ? size.x * (1 - filled) / 2 : 0, 0});
}

}  // namespace game
