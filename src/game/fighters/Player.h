#pragma once

#include "game/core/Calc.h"
#include "game/enemies/Enemy.h"
#include "game/fighters/Humanoid.h"

namespace game {

class MechOrb;
class MechOrb_Blast;
class MechOrb_LightningBall;

/// The hero: his set-up and control loop (Player.cpp), the edges of the view (PlayerWalls.cpp), his attacks
/// (PlayerAttacks.cpp), the hits he takes (PlayerDamage.cpp) and the end of a game (PlayerDeath.cpp).
class Player : public Humanoid, public Singleton<Player> {
public:
    /// The command that the touches leave for his next physics step.
    enum class Motion {
        None,
        /// To the touched point.
        Leap,
        /// Leap in front of the touched enemy, and strike.
        Strike,
        /// With a staff, strike from where he stands.
        Cast,
        Swipe,
        /// The second steps of the two leaps, taken once his hit box is off.
        Leaping,
        Striking,
    };

    static constexpr PhysicsMaterial kNormalGrip{.friction = 1};
    static constexpr PhysicsMaterial kNoGrip{.friction = 0};

    Motion kindOfMotion = Motion::None;
    Calc::Armour defenceHpList{};
    Vec2 velocityForSwipeAttack;
    // His companions, each off until something starts it. A placed bead wakes the lightning-ball orb.
    MechOrb* SCRT_MechOrb = nullptr;
    MechOrb_Blast* SCRT_MechOrb_Blast = nullptr;
    MechOrb_LightningBall* SCRT_MechOrb_LightningBall = nullptr;
    /// The end of the game, which a resurrection stops.
    RoutineHandle CO_DeActive;

    // For the development tools: he is hit as usual, but the last hit point stays.
    bool immortal = false;
    int hitsTaken = 0;

    /// Drops him onto the stage, whole, with the equipment that the player has chosen.
    void Init();
    /// Puts a weapon, or with id 0 none, into his empty hand and gives him its moves.
    void TakeWeapon(int weaponID);
    void LookAtTheTarget(Vec2 target);

    void Attack();
    void SwipeAttack();
    /// The returning hammer is back in his hand.
    void GrabThrowingWeapon(int weaponID);

    // What his clips' events fire
    void ShootEnergyBallForChargingAttack();
    void Throwing(int kind, bool onlyDropping);
    void ShootArrow1(int angle);
    void ShootBowRapidShot(int angle);

    void Damaged(const AttackInfo& attackInfo);

private:
    void InitSpecialMotions();
    void PutOnArmour();
    Routine IE_Update();
    void Obey(Motion motion);
    void WatchTheFloor();
    void PlayerMoveToThePosition(Vec2 touched);
    void StandUpTheEnemyFront(const Enemy& enemy);
    Routine IE_ZorrinInvincibility();

    void CheckTheWall();
    void CheckTheWallForChargingSpinAttack();

    void MeleeSwipe(WeaponFamily family);
    void BowSwipe();
    void StaffSwipe();
    void SwipeAlong(Vec2 direction, float speed, Kolvarin::State blow);
    void ShootThrowingWeapon(Vec2 direction);
    void ShootAnArrow(int angle, int zoneKind);

    void HitShield(const AttackInfo& attackInfo);
    void ShedBrokenArmour(Vec2 force);
    void LoseHitPoints(float amount);
    void DamageEffect(const AttackInfo& attackInfo);
    Routine IE_BrokenArmorTimer(float seconds);

    Routine IE_Die(Vec2 force);
    Routine IE_DeActive();
    Routine ShowTheFall();
    static void RecordPlayedData();

    RoutineHandle CO_ZorrinInvincibility;
    RoutineHandle CO_BrokenArmorTimer;
};

}  // namespace game
