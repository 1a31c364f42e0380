#pragma once

#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"
#include "game/fighters/rig/FighterAnimator.h"

namespace game {

/// A ragged ribbon at a fighter's neck. It streams away from his motion, and each length lags the one before it.
class Cloak : public Renderer {
public:
    const FighterAnimator* at = nullptr;

    void ChangeColor(Color c) { color = c; }

    void OnEnable() override;
    void LateUpdate() override;
    void Draw(Painter& painter) const override;

private:
    static constexpr int kLengths = 12;

    const Sprite* sprite_ = Picture("fighter/cloak");
    /// The way that each length hangs, in the space of a pose.
    std::array<Vec2, kLengths> directions_;
    Vec2 lastNeck_;
    Vec2 wind_;
    float flutter_ = 0;
};

}  // namespace game
