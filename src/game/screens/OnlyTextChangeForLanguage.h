#pragma once

#include "game/Game.h"

namespace game {

/// Translates the fixed text of the label on its object.
class OnlyTextChangeForLanguage : public Component {
public:
    void Awake() override;
};

}  // namespace game
