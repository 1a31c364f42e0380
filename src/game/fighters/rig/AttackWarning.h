#pragma once

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/Game.h"

namespace game {

/// The red shape that shows where an enemy's blow will fall. A core grows until it meets the rim, which is when it
/// does.
class AttackWarning : public Animator {
public:
    static constexpr std::string_view kShow = "AttackZoneShow";

    SpriteRenderer* SR_Rim = nullptr;
    SpriteRenderer* SR_Core = nullptr;

    AttackWarning();

    /// A box fills from its rear edge, which is the attacker's; a circle from its centre.
    void SetBox(Vec2 size);
    void SetCircle(float diameter);

    void OnEnable() override;

private:
    void Show(const AnimationClip& clip, float time, float elapsed) override;
    void SetShape(const Sprite* sprite, SpriteRenderer::Fit fit, Vec2 size);

    AnimationClip clip_{.length = 0.75f};
};

}  // namespace game
