#pragma once

#include "engine/ui/Image.h"
#include "game/Game.h"

namespace game {

/// The veil that throbs, with a heartbeat, while the hero is near death.
class BloodScreen : public Component {
public:
    Image* img = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Show();
};

}  // namespace game
