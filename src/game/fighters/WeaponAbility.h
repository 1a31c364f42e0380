#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/WeaponFamily.h"
#include "game/fighters/WeaponStats.h"

namespace game {

class Humanoid;
class SwingTrail;

enum class DropKind { Normal, RemoveImmediately, ForThrowingWeapon };

/// A weapon or a shield, in a hand or on the floor. Unlike everything else on the stage, it is made when it is
/// needed and destroyed afterwards.
class WeaponAbility : public Component, public WeaponStats {
public:
    enum class Pickup {
        /// Unless the player has switched picking up off.
        Allowed,
        NoPickup,
        /// The hero's own thrown axe, which he can always take back.
        Always,
    };

    explicit WeaponAbility(const WeaponStats& stats) : WeaponStats(stats) {}

    Rigidbody* rb = nullptr;
    BoxCollider* col = nullptr;
    SpriteRenderer* sr = nullptr;
    SwingTrail* trailr = nullptr;
    /// None on a shield.
    BoxCollider* COL_WeaponTouchCol = nullptr;
    /// None unless the weapon sparks.
    Renderer* PS_EquipEffect = nullptr;

    WeaponFamily kindOfWeapon = WeaponFamily::BareHands;
    int weaponID = 0;
    Pickup pickup = Pickup::Allowed;

    /// Readies a weapon that was just made in a fighter's hand.
    void Get(Humanoid& holder, int id);
    void Drop(DropKind kind);
    void ChangeWeaponTrailShowingTime(float time);
    /// It flashes for as long as the hero's charge is full.
    void WeaponChargingColor();

    /// Whether the hero may take it from the floor, as the options stand.
    bool CanBeTaken() const;

    void Awake() override { org_Color = sr->color; }
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Toss(Vec2 velocity, float secondsOnFloor);
    Routine IE_DestroyWeaponTimer(float timer);
    void HowToGetWeaponTutorial() const;
    Routine IE_WeaponChargingColor();
    bool InTheHerosHand() const { return sr->sortingLayer == SortingLayers::Player; }

    /// Its colours as made, which a glow gives back when it ends.
    Color org_Color;
    RoutineHandle CO_DestroyWeaponTimer;
    RoutineHandle CO_WeaponChargingColor;
};

/// The trigger by which the hero takes a weapon from the floor.
class WeaponTouchCol : public Component {
public:
    WeaponAbility* SCRT_WeaponAbility = nullptr;

    void OnTriggerStay(Collider& other) override;
};

}  // namespace game
