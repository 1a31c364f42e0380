#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/attacks/Attack.h"

namespace game {

class Player;

/// A weapon that the hero has thrown at the end of his charged swipe. It spins, glows, whooshes and hits every
/// target it crosses, again and again. Values: the side (0 hits the hero), the speed, the direction's x and y, the
/// weapon's id, the power, the zone kind and the stun's chance and seconds. Its target is the thrower's hand.
class ThrownWeapon : public Attack {
public:
    Rigidbody* rb = nullptr;
    Collider* col = nullptr;
    SpriteRenderer* IMG_Weapon = nullptr;

    void Init(const Spawn& spawn) override;
    void Awake() override { org_Color = IMG_Weapon->color; }
    void OnTriggerEnter(Collider& other) override;

    /// Keeps a returning weapon on course for the hand, no faster than `speed` along either axis.
    static void PullTowardTheHand(Rigidbody& rb, Vec2 hand, float speed);

protected:
    ThrownWeapon() : Attack(9, Target::Needed) {}

    /// The outward flight, and all that follows it.
    virtual Routine Flight() = 0;
    /// The flight's seconds for a throw at this speed.
    virtual float FlyingTimeFor(float speed) const = 0;

    /// Each step of the flight: the whoosh, and the record that a hit box would read now.
    void Fly();
    void Vanish();

    Transform* inHand = nullptr;
    Player* SCRT_ParentCharacter = nullptr;
    float speed = 0;
    float flyingTime = 0;
    int weaponID = 0;

private:
    void SetZone(int kind, float chance, float seconds);
    Routine IE_WeaponChargingColor();
    Routine IE_RefreshCol(float delayTime);
    Routine ReturningTimer(float seconds);

    Tag targetTagName = Tags::Enemy;
    // Never reset: a copy thrown again whooshes when its last flight would have.
    float playSoundWhooshDelayTime = 0;
    Color org_Color;
    RoutineHandle co;
    RoutineHandle CO_WeaponChargingColor;
    RoutineHandle RefreshCol;
};

}  // namespace game
