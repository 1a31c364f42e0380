#pragma once

#include "game/enemies/TypeOfEnemy.h"

namespace game {

/// Keeps his distance, jumps to the hero's height, and shoots whenever they are level.
class Archer : public TypeOfEnemy {
public:
    void Attack() override;
    void ShootArrow1(int angle) override { Shoot({static_cast<float>(angle)}); }

protected:
    explicit Archer(float drawSeconds) : drawSeconds_(drawSeconds) {}

    /// His hops and leaps keep the bow ready, and he shoots from them as one who is in the air.
    void JumpWithTheBow();

    void DecideOnTheFloor() override;
    /// A shot begun in the air goes on from his feet.
    void Land() override;
    /// When the hero has come too near.
    virtual void Evade() { JumpAwayToTheTarget(); }
    /// Whether a hop back would leave him where he can be seen.
    virtual bool HasRoomBehind() const { return true; }
    /// He hops back, or leaps over the hero.
    void JumpAwayToTheTarget();

    /// His feet first and then his bow, in the same tick.
    void MoveAndShoot();
    virtual void ChooseShot();
    /// One arrow for each angle, in degrees from straight ahead.
    void Shoot(std::initializer_list<float> angles);

    /// Between his feet and the hero's.
    float Gap() const { return Distance(Hero().Position(), Position()); }

private:
    const float drawSeconds_;
    const FighterClip* shotFromTheFloor_ = nullptr;
    const FighterClip* shotAloft_ = nullptr;
};

}  // namespace game
