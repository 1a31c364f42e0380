#pragma once

#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/core/Saved.h"

namespace game {

/// Shows the device's identifier on its object's label, to be copied into the list of test devices for ads.
class ShowTestUID : public Component {
public:
    void Start() override { tf->Get<Label>()->text = Saved::uid.Get(); }
};

}  // namespace game
