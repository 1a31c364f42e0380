#pragma once

#include <span>

#include "engine/math/Vec2.h"
#include "game/core/Kind.h"

// Ways into the running game that no player has.

namespace drive {

enum class State { Title, Area, Boss };

bool MainSceneIsUp();
State CurrentState();
engine::Vec2 HeroCentre();

/// What the area selector's play button does, whether or not the area is unlocked. The first area is 1.
void StartArea(int number);
/// What the title's challenge buttons do: 100 to 103, or 200 for the next gem boss.
void StartBoss(int stage);
/// The kinds that need a target are given the hero.
void Spawn(game::Kind kind, engine::Vec2 position, std::span<const float> values = {});
void SetImmortal(bool immortal);
/// What closing the game and opening it again would do: back to the title, whatever was going on.
void LeaveTheGame();

}  // namespace drive
