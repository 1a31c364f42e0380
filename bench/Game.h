#pragma once

#include <vector>

#include "drive/Session.h"
#include "game/core/Kind.h"

namespace bench {

/// The real game, set up for a measurement. The session's frames can be timed from outside through `advance`.
class Game : public drive::Session {
public:
    explicit Game(const drive::SessionSettings& settings = {});

    /// Goes straight into an area, as a player who has seen every hint, with a hero who cannot die.
    void PlayArea(int number);
    /// Stops the area's waves and clears the field: the hero stands alone.
    void Clear();

    /// Sends in enemies of the common kinds, spread around the hero, who never tire of the fight.
    void SendEnemies(int count);
    /// Keeps this many shots in flight, of four kinds, from both sides of the hero. Called between frames.
    void KeepShotsFlying(int count);

    /// Every object of the scene, switched on or off.
    static std::vector<engine::GameObject*> AllObjects();

private:
    engine::RandomSource random_{11};
};

}  // namespace bench
