#pragma once

#include "game/core/AllObjectsInfo.h"
#include "game/enemies/EnemySelecter.h"
#include "game/fighters/Player.h"

namespace game {

/// What every enemy and boss shares: arming and moving (TypeOfEnemy.cpp), the common behaviour loop
/// (EnemyLoop.cpp), being hit and dying (EnemyDeaths.cpp), and the rules of the area bosses (AreaBossRules.cpp).
/// An enemy overrides only what makes him that enemy; the ways of fighting that several share are in styles/.
class TypeOfEnemy : public Humanoid, public EnemyScript {
public:
    /// The stage at which he was armed; on the hidden stage, the number of cloaks won.
    int difficultyLevel = 0;
    /// The share of his template's hit points that each area adds in an area game. Named as the tuning field of
    /// the enemies is.
    float enemyHpMultiplyForArea = 0.1f;  // NOLINT(readability-identifier-naming)

    void Damaged(const AttackInfo& attackInfo) override;
    virtual void Attack();

    void LookAtThePlayer();
    void LookingTowardsVelocity();
    /// Throws the grenade in his hand at the hero, or lets it fall.
    void Throwing(bool justDroping);

    // The events of the special moves. Clips are shared, so an event means nothing to an enemy who has no such move.

    virtual void ShootArrow1(int /*angle*/) {}
    virtual void ShootArrow2() {}
    virtual void ShootMultipleArrow1(int /*angle*/) {}
    virtual void ShootHommingMagic1() {}
    virtual void ShootHommingMagic3(float /*shootingAngle*/) {}
    virtual void ShootMagic3() {}
    virtual void ShootThrowingSpear() {}
    virtual void GorillaSpinAttack() {}
    virtual void EnergyBlastGenerator() {}
    virtual void SpecialSpinAttack() {}
    virtual void VelocityForMechShieldSpinAttack() {}
    virtual void JumpingGroundAttack() {}
    virtual void GroundHittedEffect() {}
    virtual void DefenceAndAttack(int /*oneIn*/) {}

protected:
    static constexpr float kEnemyHpMultiply = 1.2f;
    static constexpr float kTick = 0.1f;
    static constexpr float kWindUp = 0.5f;
    static constexpr float kDeathStep = 0.02f;
    static constexpr float kLeapRange = 10;
    static constexpr Vec2 kChest{0, 2};
    static constexpr int kMostAppearances = 4;

    enum class Jump { AtTheHero, StraightUp, Away };

    /// What becomes of a dead enemy's weapon.
    enum class Loot { Pickable, NoPickup, Removed };

    static Player& Hero() { return *Player::instance; }
    Enemy& Record() const { return AllObjectsInfo::enemy[arrayNumForAllObjectsInfo_]; }
    int Slot() const { return arrayNumForAllObjectsInfo_; }

    /// The first thing that every `Init` does: resets the body, scales the hit points and starts the routines.
    void Arm(int slot, float addBasicHpMultiply = kEnemyHpMultiply);
    /// Takes a weapon and the clips of its family.
    void TakeWeapon(int weaponID);
    /// The size by which he is hit and tapped.
    void ChangeSizeHitBoxCollider(float size);

    // The behaviour loop: an entrance, then a decision every tick unless he is stunned or busy.

    virtual Routine Motions();
    virtual Routine Entrance();
    /// What he does at a tick however busy or stunned he is. Says whether that used the tick up.
    virtual bool Interrupt() { return false; }
    virtual void Decide();
    virtual void DecideOnTheFloor();
    void DecideInTheAir();
    /// Even odds: he is put on the floor, or left in the air to leap in.
    bool ChoosesToLeapIn();
    /// Counts a stun down by a tick, and says whether he was stunned.
    bool SitsOutStun(float tick = kTick);
    void StartRunning();
    /// Whether the hero is where a plain attack would meet him.
    bool CanStrike() const;
    void Strike();
    /// Starts a move of his own, which no take-off will interrupt.
    void BeginMove(Kolvarin::State state, float normalizedTime = 0);
    /// A wind-up that begins at `seconds` and grows shorter from stage to stage.
    void WindUp(float seconds, float lessPerStage = 0.02f);

    bool IsVisible(float margin = 2) const { return Calc::IsVisibleCharacterOnScreen(Position(), margin); }
    bool PlayerInTheEnemyAttackZone(float marginWidth = 0) const;
    /// Whether the hero is less than `extraRange` beyond his reach.
    bool HeroIsWithin(float extraRange) const;
    /// From his chest to the hero's feet.
    float DistanceToHero() const { return Distance(Hero().Position(), Record().pos); }
    /// 1 when the hero is to his right, else -1.
    float SideOfHero() const { return Position().x <= Hero().Position().x ? 1.f : -1.f; }
    /// Whether the hero is within a leap, and higher than can be reached without one.
    bool HeroIsNearAndAbove() const;

    void JumpToTheTarget(Jump kind);
    void AppearJump();
    void MoveToNearScreenBorderLine();

    /// `angle` is in degrees from straight ahead.
    void ShootHomingShot(Vec2 from, float angle, float turnRate);

    /// Watches for landings and take-offs at every physics step.
    virtual Routine IE_Update();
    virtual void Land();
    /// Whether a landing leaves his clip and his fall as they are.
    virtual bool IgnoresLanding() const;
    /// Set as a move begins, so that its first physics step is not taken for a landing.
    bool justStartedMove = false;

    // Being hit, and dying

    /// Takes hit points from him and from his record.
    void LoseHitPoints(float amount);
    /// The burst, the shake, the sound and the slow motion of a hit.
    static void ShowHit(const AttackInfo& attackInfo, Vec2 point);
    /// The same, but the picture does not hold.
    static void ShowLightHit(const AttackInfo& attackInfo, Vec2 point);
    /// The pose, the sparks and the brief slow motion of a hit that he has stopped.
    void ShowBlock(const AttackInfo& attackInfo);
    /// Tells the quests of his death. The weapon must still be in his hand.
    void ReportKill(const AttackInfo& attackInfo) const;

    /// He pays `points` for each number of the area.
    Routine IE_Die_01(Vec2 forceVel, Loot loot, int points);
    Routine IE_Die_10(Vec2 forceVel, Loot loot);
    /// The first two steps of every death: he can no longer hit or be hit, and then he drops his weapon.
    Routine IE_Disarm(Loot loot);
    /// The corpse lies a while, and then his slot and his copy are free again.
    Routine IE_DeActive();

    bool HoldsGrenade() const;

    // The area bosses, who come back better armed and never flinch

    /// Counts him in his entry of `GM::appearedCountOfbossList`, and says how often he had come before.
    int CountAppearance(int entry, int mostCounted = kMostAppearances);
    /// How often his kind has come in this game, as far as that is counted.
    int Appearances() const;
    /// Takes the weapon that lies `tier` tiers above the given one, and the helm of its family.
    void TakeWeaponAndHelm(int firstWeaponID, int tier);
    /// His cloak shows how often he has come.
    void DyeCloak();
    /// Loses `share` times the hit's power and goes on with whatever he was doing, or dies.
    void TakeHitAsAreaBoss(const AttackInfo& attackInfo, float share = 1);
    /// More than 1 in the very first stage, where a new player meets his first boss.
    float BeginnersShare() const;
    /// Whether he may answer a hit: from the second area on, when it finds him standing and free.
    bool CanRetaliate() const;

private:
    void SetEnemy(float addBasicHpMultiply);
    Routine RefreshPosition();
    void WatchTheFloor();
    void DropRewards();

    int arrayNumForAllObjectsInfo_ = 0;
    int appearanceEntry_ = 0;
    float orgMaxHP_ = 0;
};

}  // namespace game
