/*
 * Stocks copies of each kind in advance, so that spawning only has to switch one on. Define just
 * records what is wanted, so it has to come before Start, which makes the copies.
 */
#include "game/core/Pool.h"

#include "game/enemies/EnemySelecter.h"

namespace game {

void Pool::Define(Kind kind, int amount, Template prefab, GameObject* group) {
    kinds_.at(static_cast<std::size_t>(kind)) = {std::move(prefab), amount, group ? group : tf};
}

void Pool::Start() {
    for (Stock& stock : kinds_) {
        for (int n = 0; n < stock.amount; ++n) {
            GameObject& copy = stock.group->Instantiate(stock.prefab, false);
            // A copy without one of these components holds null there, and Generator chooses its
            // set-up by that.
            stock.copies.push_back({&copy, copy.GetInChildren<Spawnable>(), copy.Get<EnemySelecter>()});
        }
    }
}

void Pool::DeActiveAllObject() {
    for (int number = 0; number < kKindCount; ++number) {
        if (Kind{number} == Kind::FlyingGemImageForUI) continue;
        for (const Copy& copy : CopiesOf(Kind{number})) copy.object->SetActive(false);
    }
    DestroyAllWeapons();
}

}  // namespace game
