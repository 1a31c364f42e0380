#pragma once

#include <array>
#include <initializer_list>

#include "game/core/Kind.h"
#include "game/core/Spawn.h"

namespace game {

class EnemySelecter;

/// The factory: everything that appears on the stage is spawned through it, from the pool.
class Generator : public Component, public Singleton<Generator> {
public:
    struct Tally {
        int spawned = 0;
        /// Asked for while every copy was busy.
        int dropped = 0;
    };

    /// Switches on the first free copy of a kind at a point, and sets it up. With none free, nothing happens.
    static void SpawnObj(Kind kind, Vec2 pos, std::initializer_list<SpawnValue> data = {},
                         Transform* TF_Target = nullptr) {
        SpawnObj(kind, pos, std::span(data.begin(), data.size()), TF_Target);
    }
    static void SpawnObj(Kind kind, Vec2 pos, std::span<const SpawnValue> data, Transform* TF_Target);

    static const Tally& TallyOf(Kind kind) { return instance->tallies_.at(static_cast<std::size_t>(kind)); }

private:
    static void Arm(EnemySelecter& enemy, const Spawn& spawn);
    static void SetUp(Kind kind, Spawnable& setUp, const Spawn& spawn);

    std::array<Tally, kKindCount> tallies_;
};

}  // namespace game
