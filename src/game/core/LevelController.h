#pragma once

#include <span>

#include "game/Game.h"
#include "game/core/data/AllAreasInfo.h"

namespace game {

/// Sends in the waves of an area, stage after stage, until the hero dies.
class LevelController : public Component, public Singleton<LevelController> {
public:
    /// The stage, from 1.
    int level = 1;

    /// Starts over with the first stage of `AllAreasInfo::areaNumber`.
    void Init();

    /// Drops an enemy in at an x of the world. In the demonstration it is always a grunt.
    static void SpawnEnemy(Foe foe, float genPosX);

private:
    Routine IE_SpawnEnemies();
    static Routine WaitForTheFirstLeap();
    Routine PlayStage();
    static Routine SendIn(Foe foe);
    static Routine WaitForEmptyField();
    Routine GoToTheNextStage();
    void ApplyLevel() const;
    void SetEnemySpeedByLevel() const;

    std::span<const EnemySpawnProgress> enemySpawnProgress_;
    RoutineHandle co_;
};

}  // namespace game
