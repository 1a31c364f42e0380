#pragma once

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/attacks/Attack.h"

namespace game {

/// The trap that the hero lays with a bow. Once armed, its field pulses and stuns the enemies inside.
/// It sits on a child of the pooled object, since the field and the body are on different layers.
/// Values: velocity x and y, power, stun seconds.
class ShockStunTrap : public Attack {
public:
    ShockStunTrap() : Attack(4) {}

    GameObject* GO_Parent = nullptr;
    Rigidbody* rb = nullptr;
    /// The field.
    Collider* col = nullptr;
    SpriteRenderer* SR_IMG_ShockStunTrap = nullptr;
    GameObject* GO_Glow = nullptr;
    Animator* at = nullptr;

    void Init(const Spawn& spawn) override;
    /// An event of the pulse's clip.
    void ColSwitch(int on);

private:
    Routine IE_ActiveTimer();
    void ShowArmed(bool armed);
    void Rest();
};

}  // namespace game
