#pragma once

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace game {

/// The hero's head beside his bar. It wears what he wears, so a helm that breaks is missed here too.
class HeroPortrait : public Component {
public:
    Image* IMG_Helm = nullptr;
    Image* IMG_Cloak = nullptr;

    void LateUpdate() override;
};

}  // namespace game
