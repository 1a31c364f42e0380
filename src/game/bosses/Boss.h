#pragma once

#include "game/enemies/TypeOfEnemy.h"

namespace game {

/// What all nine bosses share: the intro and the decision loop (Boss.cpp), and the damage rule and the deaths
/// (BossDamage.cpp). A boss's `Init` calls `ArmBoss` first, and then takes his weapon, his looks and his gadget.
class Boss : public TypeOfEnemy {
public:
    /// No hit interrupts a boss.
    void Damaged(const AttackInfo& attackInfo) final;

protected:
    /// In the air, he strikes or casts only from above this height.
    static constexpr float kLowestAirAttack = 4;

    /// Nothing hurts him from here until his intro is over.
    void ArmBoss(int slot);
    /// Installs every clip whose slot names him and a state, as "Enemy100.Idle" does.
    void TakeOwnClips();
    /// His cloak gets a finer colour for every second piece that he has lost.
    void WearCloakFor(int piecesWon);
    float Level() const { return static_cast<float>(difficultyLevel); }

    /// An entry of a list, or its last: once every piece is won, there is no next one for him to wear.
    template <class List>
    static const auto& Clamped(const List& list, int index) {
        return list[std::min<std::size_t>(index, std::size(list) - 1)];
    }

    // The intro

    /// In English; the bubble translates it.
    virtual std::string_view OpeningLine() const = 0;
    /// On the hidden stage he appears beside the hero. Into an area he leaps.
    virtual void TakeTheStage();
    /// Where the touch would be that puts him beside the hero.
    static Vec2 BesideTheHero();

    // The loop. `Decide` is called while he and the hero live, he is not stunned and `MayDecide`; he faces the hero.

    virtual float LoopDelay() const;
    /// While he is free, and also as he guards or lands.
    virtual bool MayDecide() const;
    /// Lasts until the hero is resurrected, and a moment longer.
    virtual Routine WaitForTheHero();
    /// Whether a dead hero is the first thing that he minds, before a stun or a move of his own, and costs him the
    /// rest of that tick.
    virtual bool MindsTheHeroFirst() const { return false; }

    // Moves

    /// Vanishes, and reappears with his chest at the point.
    void MoveToThePosition(Vec2 touchedPos, Vec2 velocity = {0, 10});
    /// Whether the hero is near and above him, or, if `fromAfar`, far off while he himself is in view.
    bool HasReasonToLeap(bool fromAfar) const;
    /// How much of the way to the hero a leap covers, and how fast it rises.
    struct Leap {
        float leastShare = 0.4f;
        float mostShare = 0.8f;
        float leastLift = 20;
        float mostLift = 28;
    };
    void JumpToThePlayer();
    void JumpToThePlayer(Leap leap);
    void HopTowardTheHero(int ahead, int up);
    /// Starts a move of his own, with the round warning. It lasts until its clip ends the attack.
    void StartMove(Kolvarin::State state, float normalizedTime = 0);

    // Being hit, and dying

    /// The hit points that a hit costs him once his intro is over.
    virtual float DamageOf(const AttackInfo& attackInfo) const;
    /// A player with few cloaks hits harder: this share of the power comes on top.
    virtual float ExtraShare() const;
    virtual Vec2 HitPoint() const { return TF_CenterBone->Position(); }
    /// After a hit that he has survived, be it during his intro.
    virtual void Retaliate() {}

    virtual Loot LeavesBehind() const { return Loot::Pickable; }
    /// His death on the hidden stage. In an area he dies as any area boss does.
    virtual Routine IE_Die(Vec2 forceVel) { return IE_Die_100(forceVel); }
    Routine IE_Die_100(Vec2 forceVel);
    /// The same, and he pays five gems.
    Routine IE_Die_104(Vec2 forceVel);
    /// What he does in the moment between dropping his weapon and falling.
    virtual void LastBreath();

private:
    Routine Motions() final;
    Routine Entrance() final;
    void Taunt();
    const FighterClip* OwnClip(Kolvarin::State state) const;
    Routine IE_Defeat();
};

}  // namespace game
