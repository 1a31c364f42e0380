#pragma once

#include "game/bosses/Boss.h"

namespace game {

/// The keeper of the boots: an archer who will not be caught. He answers every hit with grenades, and is gone.
class Enemy102 : public Boss {
public:
    /// In place of an angle, it asks for a fan of arrows.
    static constexpr int kFan = 1000;

    void Init(int slot, int weaponValue) override;
    void Attack() override;
    void ShootArrow1(int angle) override;

private:
    std::string_view OpeningLine() const override;
    void TakeTheStage() override;
    bool MayDecide() const override { return !CheckAction(); }
    /// His stun waits, as he does, while the hero is dead.
    bool MindsTheHeroFirst() const override { return true; }
    void Decide() override;
    void DecideOnTheFloor() override;
    float DamageOf(const AttackInfo& attackInfo) const override;
    void Retaliate() override;

    void JumpAwayToTheTarget();
    void Teleport(float minDistance);
    static Vec2 MoveAwayPositionFromThePlayer(float minDistance);
    void ShootFan();
    void GenArrow(float angle, float speed);

    int currentUnlockedBootsNumber_ = 0;
};

}  // namespace game
