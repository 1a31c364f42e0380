#pragma once

#include "game/Game.h"

namespace game {

/// Hangs those of its children that show one below the other, and shrinks them when they would not fit.
class BadgeColumn : public Component {
public:
    BadgeColumn(float pitch, float height) : pitch_(pitch), height_(height) {}

    void LateUpdate() override {
        float length = 0;
        for (const auto& badge : tf->Children()) {
            if (!badge->ActiveSelf()) continue;
            badge->SetLocalPosition({0, -length - pitch_ / 2});
            length += pitch_;
        }
        tf->SetLocalScale(height_ / std::max(length, height_));
    }

private:
    float pitch_;
    float height_;
};

}  // namespace game
