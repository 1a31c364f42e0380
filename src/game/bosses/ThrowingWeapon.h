#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/attacks/Attack.h"

namespace game {

class Enemy103;

/// The helm boss's spear. It whirls out, may stick in the floor, and comes back to his hand.
/// Values: the speed, the power, and the direction's x and y. Its target is the hand.
class ThrowingWeapon : public Attack {
public:
    ThrowingWeapon() : Attack(4, Target::Needed) {}

    Rigidbody* rb = nullptr;
    Collider* col = nullptr;
    SpriteRenderer* sr = nullptr;
    /// The blur and the trail of its flight.
    GameObject* GO_Whirl = nullptr;

    void Init(const Spawn& spawn) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine MovingThrowingSpear();
    Routine StickAndSpring();
    Routine ReturningTimer(float seconds);
    void SetFlying(bool flying);
    void Whoosh();
    void BounceOffTheFloor();
    void Pop() const;

    Enemy103* SCRT_ParentCharacter = nullptr;
    Transform* inHand_ = nullptr;
    float speed_ = 0;
    float rotationSpeed_ = 0;
    double nextWhoosh_ = 0;
};

}  // namespace game
