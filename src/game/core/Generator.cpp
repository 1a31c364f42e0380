/*
 * Answers a request for a kind at a point by switching on the first inactive copy that the pool
 * holds. The copy goes either to Arm, which finds an enemy its slot in the shared list, or to
 * SetUp, which checks the values and the target before passing them on. A request that finds no
 * inactive copy just adds to the dropped tally.
 */
#include "game/core/Generator.h"

#include "engine/system/Log.h"
#include "game/core/AllObjectsInfo.h"
#include "game/core/Pool.h"
#include "game/enemies/EnemySelecter.h"

namespace game {

void Generator::SpawnObj(Kind kind, Vec2 pos, std::span<const SpawnValue> data, Transform* TF_Target) {
    Tally& tally = instance->tallies_.at(static_cast<std::size_t>(kind));
    const auto copies = Pool::instance->CopiesOf(kind);
    const auto copy = std::ranges::find_if(copies, [](const Pool::Copy& each) { return !each.object->ActiveSelf(); });
    if (copy == copies.end()) {
        ++tally.dropped;
        return;
    }

    ++tally.spawned;
    copy->object->SetPosition(pos);
    copy->object->SetActive(true);
    const Spawn spawn{data, TF_Target, static_cast<int>(copy - copies.begin())};
    if (copy->enemy) {
        Arm(*copy->enemy, spawn);
    } else if (copy->setUp) {
        SetUp(kind, *copy->setUp, spawn);
    }
}

void Generator::Arm(EnemySelecter& enemy, const Spawn& spawn) {
    const auto slot = AllObjectsInfo::FindEmptyEnemyArrayNumber();
    if (!slot) {
        Log::Error("ERROR : Full Of Enemy Script!!");
        // SpawnObj has already switched the copy on, so it is switched off again to be free for a
        // later request.
        enemy.Object().SetActive(false);
        return;
    }
    AllObjectsInfo::SCRT_EnemyList[*slot] = &enemy;
    // An enemy spawned without values gets 0 here.
    enemy.Init(*slot, spawn.values.empty() ? 0 : spawn.Int(0));
}

void Generator::SetUp(Kind kind, Spawnable& setUp, const Spawn& spawn) {
    const auto fail = [&](std::string_view why) {
        Log::Error("SpawnObj error {} ({}) : {}", static_cast<int>(kind), spawn.copy, why);
    };
    if (spawn.values.size() < setUp.valueCount) return fail(fmt::format("it needs {} values", setUp.valueCount));
    if (setUp.needsTarget && !spawn.target) return fail("it needs a target");
    setUp.Init(spawn);
}

}  // namespace game
