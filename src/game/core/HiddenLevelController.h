#pragma once

#include <optional>

#include "game/Game.h"
#include "game/core/data/AllAreasInfo.h"

namespace game {

/// What the title's badges ask for.
enum class Challenge { Cloak = 100, Bracers, Boots, Helm, GemBoss = 200 };

/// Runs the hidden stage: sends in one boss, watches the fight, and pays the reward of a win.
class HiddenLevelController : public Component, public Singleton<HiddenLevelController> {
public:
    /// The boss being fought. None off the hidden stage.
    std::optional<Foe> kindOfHiddenStage;
    /// The number of cloaks won when the stage began, by which every boss is tuned.
    int hiddenLevel = 0;
    /// Set by the boss as he falls. It stays set until the next stage.
    bool hiddenBossDie = false;

    void Init(Challenge kind);
    /// From the boss's fall until the stage is left. Never in an area game, where bosses fall too.
    bool IsWon() const { return kindOfHiddenStage && hiddenBossDie; }
    /// Watches the fight anew. After a resurrection the boss is on the field already, and is not spawned.
    void SpawnEnemies(bool spawnEnemySwt);
    /// Gives up the stage, however far it has come.
    void Leave();

private:
    void SetEnemySpeedByLevel() const;
    Routine IE_SpawnEnemies(bool spawnEnemySwt);
    Routine Win();
    void PayReward() const;

    RoutineHandle co_;
};

}  // namespace game
