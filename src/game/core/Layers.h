#pragma once

#include "engine/draw/Renderer.h"
#include "game/Game.h"

// Each set below is read qualified, as Layers::Enemy, and its constants are named as the enumerators they stand for.
// NOLINTBEGIN(readability-identifier-naming)
namespace game {

namespace Tags {
inline constexpr Tag None{0};
inline constexpr Tag Player{1};
inline constexpr Tag Enemy{2};
inline constexpr Tag Floor{3};
// The effect of an attack is the tag of its collider's object.
inline constexpr Tag AttackZone{4};
inline constexpr Tag ShockStunZone{5};
inline constexpr Tag LightingStunZone{6};
inline constexpr Tag FreezingZone{7};
}  // namespace Tags

/// The physics layers. Which attack can hurt whom is decided by these alone.
namespace Layers {
inline constexpr Layer Floor{8};
/// Whatever rests on the floor and meets nothing else.
inline constexpr Layer Bodies{9};
inline constexpr Layer HeroHitBox{10};
inline constexpr Layer EnemyHitBoxes{11};
inline constexpr Layer EnemyAttacks{12};
inline constexpr Layer HeroAttacks{13};
inline constexpr Layer Pickups{14};
/// Gems both rest on the floor and meet the hero.
inline constexpr Layer Gems{15};
}  // namespace Layers

/// From back to front.
namespace SortingLayers {
inline constexpr SortingLayer Sky{0};
inline constexpr SortingLayer Background1{1};
inline constexpr SortingLayer Background2{2};
inline constexpr SortingLayer Background3{3};
inline constexpr SortingLayer Floor{4};
inline constexpr SortingLayer FloorMarks{5};
inline constexpr SortingLayer BackFog{6};
inline constexpr SortingLayer Shadows{7};
inline constexpr SortingLayer Warnings{8};
inline constexpr SortingLayer Enemy{9};
inline constexpr SortingLayer Player{10};
inline constexpr SortingLayer Shots{11};
inline constexpr SortingLayer Effects{12};
inline constexpr SortingLayer Foreground{13};
inline constexpr SortingLayer FrontFog{14};
inline constexpr SortingLayer Markers{15};
}  // namespace SortingLayers

}  // namespace game
// NOLINTEND(readability-identifier-naming)
