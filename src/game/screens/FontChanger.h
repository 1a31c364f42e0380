#pragma once

#include "game/Game.h"

namespace game {

/// Gives the label on its object a font that has the letters of the device's language.
class FontChanger : public Component {
public:
    void Awake() override;
};

}  // namespace game
