#pragma once

#include "game/bosses/Boss.h"

namespace game {

class ElectricPetController;

/// The second keeper of the gems: a tinkerer with a ring of electric pets around him. He sends them at the hero and,
/// when a blow finds him, sets them all off around himself. Until they are home again he only brawls.
class Enemy105 : public Boss {
public:
    ElectricPetController* SCRT_ElectricPetController = nullptr;

    void Init(int slot, int weaponValue) override;
    /// His clip's signal that the pets may go.
    void ShootThrowingSpear() override;

private:
    std::string_view OpeningLine() const override;
    void Decide() override;
    void DecideOnTheFloor() override;
    void Retaliate() override;
    Routine IE_Die(Vec2 forceVel) override { return IE_Die_104(forceVel); }

    void PunchOrSendThePets();
    void ShowMotionOfEnemy();

    /// Raised by a blow and lowered by a sending of the pets, so that he mixes the two.
    int sameAttackCount_ = 0;
};

}  // namespace game
