#pragma once

#include "engine/animation/Animator.h"
#include "engine/data/Data.h"
#include "game/Game.h"

namespace game {

class Humanoid;
class Player;
class TypeOfEnemy;

/// Receives the events of a fighter's clips. The hero and the enemies share clips, so each event says what it
/// means to either of them.
class TriggerForAnim : public Component {
public:
    /// The owner, and the same owner as the one of these that he is.
    Humanoid* body = nullptr;
    Player* SCRT_Player = nullptr;
    TypeOfEnemy* SCRT_Enemy = nullptr;

    /// Turns the name at `row[nameIndex]`, and the argument after it, into the call that they stand for.
    static std::function<void(Animator&)> Resolve(const Data& row, std::size_t nameIndex);
};

}  // namespace game
