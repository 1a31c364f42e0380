#pragma once

#include "game/Game.h"

namespace game {

/// Lets a clip switch an object off.
class OnlyDeActiveForAnim : public Component {
public:
    /// With none, it is this component's own object that goes off.
    Ref<GameObject> go;

    void DeActive() const { (go ? *go : Object()).SetActive(false); }
};

}  // namespace game
