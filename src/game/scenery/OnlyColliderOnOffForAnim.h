#pragma once

#include "engine/physics/Collider.h"
#include "game/Game.h"

namespace game {

/// Lets a clip open and close a collider.
class OnlyColliderOnOffForAnim : public Component {
public:
    Collider* col = nullptr;

    /// Only 1 switches it on.
    void ColliderSwtich(int position) const { col->SetEnabled(position == 1); }
};

}  // namespace game
