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

    /// A shape's rim, and what fills it until the blow lands.
    struct Look {
        const Sprite* rim = nullptr;
        const Sprite* core = nullptr;
        SpriteRenderer::Fit coreFit = SpriteRenderer::Fit::Stretch;
    };

    SpriteRenderer* SR_Rim = nullptr;
    SpriteRenderer* SR_Core = nullptr;
    /// A box as tall as it is wide, or nearly, is a dome over the reach; a long one is a lane.
    Look dome;
    Look lane;
    Look circle;

    AttackWarning();

    /// A box fills from its rear edge, which is the attacker's; a circle from its centre.
    void SetBox(Vec2 size);
    void SetCircle(float diameter);

    void OnEnable() override;

private:
    void Show(const AnimationClip& clip, float time, float elapsed) override;
    void SetShape(const Look& look, SpriteRenderer::Fit rimFit, Vec2 size);

    AnimationClip clip_{.length = 0.75f};
};

}  // namespace game
