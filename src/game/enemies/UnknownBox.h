#pragma once

#include "game/core/AllObjectsInfo.h"
#include "game/enemies/EnemySelecter.h"

namespace game {

/// A crate that drops from the sky. It takes an enemy's slot so that it can be tapped and hit, and pays nothing.
class UnknownBox : public Component, public EnemyScript {
public:
    static constexpr int kEnemyNumber = 1000;

    // Set by the template. What is left of `hp` is in the slot's record.
    float hp = 0;
    float hitSize = 0;

    void Init(int slot, int weaponValue) override;
    void Damaged(const AttackInfo& attackInfo) override;

    void OnTriggerEnter(Collider& other) override;

private:
    Enemy& Record() const { return AllObjectsInfo::enemy[arrayNumForAllObjectsInfo_]; }
    Routine RefreshPosition();
    void DeActive();

    int arrayNumForAllObjectsInfo_ = 0;
};

}  // namespace game
