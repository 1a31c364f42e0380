#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "game/Game.h"

namespace game {

/// A piece of equipment lying loose in a scene. The first time it is switched on, it sets its picture about its
/// own pivot and starts to spin one way or the other.
class DropedEquip : public Component {
public:
    /// The child that holds the picture.
    Transform* TF_SPR = nullptr;
    SpriteRenderer* sr = nullptr;
    Rigidbody* rb = nullptr;

    /// The picture's pivot as a share of its bounds: (0, 0) at the lower left corner, (1, 1) at the upper right.
    static Vec2 GetSpritePivot(const Sprite& sprite);

    void OnEnable() override;

private:
    bool placed_ = false;
};

}  // namespace game
