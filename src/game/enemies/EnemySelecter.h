#pragma once

#include "game/fighters/AttackInfo.h"

namespace game {

class TypeOfEnemy;

/// What anything that takes an enemy slot can do, be it a fighter or a box.
class EnemyScript {
public:
    /// Arms a copy that was just spawned. `weaponValue` is the first spawn value, or 0.
    virtual void Init(int slot, int weaponValue) = 0;
    virtual void Damaged(const AttackInfo& attackInfo) = 0;

protected:
    ~EnemyScript() = default;
};

/// The face that an enemy object shows to the factory, the hit boxes and the blasts, whichever script it carries.
class EnemySelecter : public Component {
public:
    explicit EnemySelecter(int enemyNumber) : enemyNumber(enemyNumber) {}

    /// The number in the script's name: 100 and up for a boss, 1000 for the box.
    const int enemyNumber;

    void Init(int objNum, int kindOfWeapon) { script_->Init(objNum, kindOfWeapon); }
    void Damaged(const AttackInfo& attackInfo) { script_->Damaged(attackInfo); }
    float GetFreezingTime() const;
    void SetFreezingTime(float time);

    /// None for the box.
    TypeOfEnemy* Fighter() const { return fighter_; }

    void Awake() override;

private:
    EnemyScript* script_ = nullptr;
    TypeOfEnemy* fighter_ = nullptr;
};

}  // namespace game
