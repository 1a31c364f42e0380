#pragma once

#include <array>

#include "game/core/Kind.h"
#include "game/core/Spawn.h"
#include "game/fighters/WeaponStats.h"

namespace game {

class EnemySelecter;

/// Makes and owns every copy of everything that appears on the stage. A copy that is switched off is free.
class Pool : public Component, public Singleton<Pool> {
public:
    struct Copy {
        GameObject* object = nullptr;
        Spawnable* setUp = nullptr;
        EnemySelecter* enemy = nullptr;
    };

    /// By weapon id, and by shield id.
    std::vector<Template> WeaponPrefabList;
    std::vector<Template> ArmorPrefabList;
    std::vector<WeaponStats> SCRT_WeaponAbilityList;
    std::vector<Template> etcPrefabList;
    Transform* TF_EquipContainerOnFloor = nullptr;

    /// Has `amount` copies of a kind made when the scene starts: on the stage, unless another group is given.
    void Define(Kind kind, int amount, Template prefab, GameObject* group = nullptr);

    std::span<const Copy> CopiesOf(Kind kind) const { return kinds_.at(static_cast<std::size_t>(kind)).copies; }

    /// Clears the field. Gems on their way to the counter finish their flight.
    void DeActiveAllObject();
    void DestroyAllWeapons() { TF_EquipContainerOnFloor->DestroyChildren(); }

    void Start() override;

private:
    struct Stock {
        Template prefab;
        int amount = 0;
        GameObject* group = nullptr;
        std::vector<Copy> copies;
    };

    std::array<Stock, kKindCount> kinds_;
};

}  // namespace game
