#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Layers.h"
#include "game/fighters/AttackInfo.h"
#include "game/fighters/OnTheFloorSensor.h"
#include "game/fighters/rig/FighterAnimator.h"
#include "game/fighters/rig/FighterStates.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace game {

class AttackWarning;
class Cloak;
class Figure;
class WeaponAbility;
struct WornPiece;

enum class Defense {
    Normal,
    /// Hits cost no hit points.
    JustNoDamage,
    /// The half second after a hit on the hero, in which no other counts.
    BrokenArmor,
    /// The next hit is absorbed whole.
    LightningShield,
    BrokenShield,
};

/// Which collider of the attack zone a blow uses.
enum class Zone { BoxCol, CircleCol, CircleColSize1, CircleColForMechShieldSpinAttack };

/// What `Humanoid::EquipGetOrDrop` does with the hand.
enum class Equipping { Nothing, Weapon, Shield, Drop, RemoveImmediately };

/// The body that the hero and every enemy share. It has no will of its own: their routines and their clips drive it.
class Humanoid : public Component {
public:
    /// The width of the trail behind a dash or a teleport.
    static constexpr float kDashTrail = 2;

    // Set by the template

    Color characterColor;
    float characterGravity = 1;
    float characterScale = 1;
    float runningSpeed = 0;
    float maxHP = 0;
    /// Half the body's width, as tests of reach see it.
    float hitSize = 1;
    int basicAttackRangeWidth = 0;
    int basicAttackRangeHeight = 0;
    int basicAtkPower = 0;
    /// His side: a weapon is drawn on its holder's layer.
    SortingLayer sortingLayer{};

    Rigidbody* rb = nullptr;
    BoxCollider* col = nullptr;
    FighterAnimator* at = nullptr;
    OnTheFloorSensor* SCRT_OnTheFloorSensor = nullptr;
    BoxCollider* COL_HitBox = nullptr;

    Transform* TF_AttackZone = nullptr;
    BoxCollider* COL_AttackZone = nullptr;
    CircleCollider* COL_AttackZoneCircle = nullptr;
    AttackInfo* SCRT_AttackInfo = nullptr;
    /// The hero's blows come without a warning.
    AttackWarning* AT_AttackZone = nullptr;

    Transform* TF_CenterBone = nullptr;
    Transform* TF_Head = nullptr;
    Transform* TF_Shadow = nullptr;
    /// By `Limb`. The near hand holds the weapon.
    std::array<Transform*, 2> TF_InHands{};
    std::array<Transform*, 2> TF_Boots{};
    /// By `RigPoint`.
    std::array<Rigidbody*, kRigPointCount> RB_IKList{};

    Figure* SR_BodyParts = nullptr;
    WornPiece* SR_Helm = nullptr;
    WornPiece* SR_Bracers = nullptr;
    WornPiece* SR_Boots = nullptr;
    /// A picture in the near hand that is no weapon: a grenade.
    SpriteRenderer* SR_InHand = nullptr;
    TrailRenderer* Trail_Body = nullptr;
    /// None on a fighter who has no cloak.
    Cloak* SCRT_Cloak = nullptr;

    // How he is doing

    float hp = 0;
    /// Before the last hit: where the gauge starts from.
    float lastHP = 0;
    Defense defenseType = Defense::Normal;
    /// Seconds of stun left.
    float freezingTime = 0;
    bool attackingNow = false;
    /// The floor as his routine last saw it; a difference from the sensor is a landing or a take-off.
    bool currentOnTheFloorFlag = true;
    int grabingWeaponID = 0;
    /// The weapon or shield in his hand, if any.
    WeaponAbility* SCRT_WeaponAbility = nullptr;
    Vec2 attackRange;

    bool IsAlive() const { return hp > 0; }
    bool IsOnTheFloor() const { return SCRT_OnTheFloorSensor->onTheFloorFlag; }
    /// Of his feet.
    Vec2 Position() const { return tf->Position(); }
    void PutOnTheFloor() { tf->SetPosition({Position().x, 0}); }

    // Facing. The rig is built facing left, so a negative x scale faces right.

    /// 1 when he faces right, -1 when left.
    float Facing() const { return tf->LocalScale().x < 0 ? 1.f : -1.f; }
    void FaceRight(bool right) { tf->SetLocalScale({right ? -characterScale : characterScale, characterScale}); }
    /// Mirrors a vector whose x means "ahead".
    Vec2 TowardFacing(Vec2 ahead) const { return {ahead.x * Facing(), ahead.y}; }
    void RunningSpeed() { rb->SetVelocityX(runningSpeed * Facing()); }

    // The attack zone

    /// Sizes the zone for the next blow from his reach, and shows its warning.
    /// `angle` tilts a box downward, whichever way he faces.
    void ShowAttackZone(Zone kind, float addRangeX = 0, float addRangeY = 0, float angle = 0);
    void HideAttackZone();
    void AttackZoneColOn(Zone kind);
    void AttackZoneColOff();
    void SetAttackInfo(WeaponFamily kindOfWeapon, int power, Vec2 force);
    void SetExpandAttackInfo(Tag tag, float time, float chance);

    // What he holds

    void EquipGetOrDrop(Equipping what, int selectedEquipID = 0);
    void DestroyInHand();
    WeaponFamily GetKindOfWeaponNumber() const;
    Vec2 AttackRange() const;
    /// Drawn anew for every blow: 1 to 1.5 times the power of his weapon, or of his fists.
    int AttackPower() const;
    void ChangeWeaponTrailShowingTime(float time);

    // How he moves and looks

    /// Installs a set of clips. Types 0 to 6 are the weapon families; the rest are bodies of enemies.
    void ChangeCharacterAnimType(int type);
    void ChangeCharacterAnimType(WeaponFamily family) { ChangeCharacterAnimType(static_cast<int>(family)); }
    /// Whether he is busy: in any state but standing, running or jumping.
    bool CheckAction() const;
    /// The wind-up of an attack: his clip creeps for `duration` seconds, less the stage's speed bonus. 0 ends it.
    void SlowMotionControl(float duration);
    /// Stuns him, unless he is stunned already.
    void SetFreezingTIme(float time);
    /// Turns the ragdoll on or off, and pushes the whole of him.
    void IKDynamicOn(bool dynamicSwt, Vec2 forceVel = {});
    void BodyTrailSwtich(float width);
    /// The floor smashed: 0 under him, 1 ahead of him, 2 under his companion orb and to either side of it.
    void ShowCustomEffect(int kind);
    void SetColor();

protected:
    /// One of the punches and kicks, or of his weapon's two blows, but never the last one again.
    Kolvarin::State ChooseAttack();
    /// Takes off everything that the last life left on the body.
    void ResetBody();
    /// The body lets go: the clips stop, and the ragdoll flies with the killing force.
    void Collapse(Vec2 force);

private:
    Routine IE_SlowMotionControl(float duration);
    static void SmashAroundTheOrb(float orbX);

    int currentAttackNumber_ = 0;
    RoutineHandle CO_SlowMotionControl;
};

}  // namespace game
