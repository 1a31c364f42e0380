#pragma once

#include <optional>

#include "engine/physics/Rigidbody.h"
#include "game/Game.h"

/// What the hero's companion orbs share: where they rest beside him, and the thump of a fast contact.
namespace game::OrbFollowing {

/// Behind him and above: the x is mirrored as he turns.
inline constexpr Vec2 kStandingPos{-3, 6};

/// Moves the orb a tenth of the way to its resting point beside the fighter.
void Follow(Transform& orb, const Transform& fighter, Vec2 standingPos);

/// Turns the orb toward the nearest live enemy on the screen, if any, and gives that enemy's angle from the orb.
std::optional<float> Aim(Transform& orb);

/// `from` turned toward `to` by a share of the way, the short way round.
float TurnedToward(float from, float to, float share);

/// The floor mark, the dust, the debris, the thud and the small shake of an orb that strikes something while it
/// rises fast; a slower touch makes none.
void Thump(const Rigidbody& orb);

}  // namespace game::OrbFollowing
