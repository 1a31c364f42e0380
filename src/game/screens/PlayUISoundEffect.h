#pragma once

#include "engine/ui/Button.h"
#include "game/core/Audio.h"

namespace game {

/// Answers a click on its button with a sound.
class PlayUISoundEffect : public PointerUpHandler {
public:
    UiSound numberOfSound = UiSound::Click;

    void OnPointerUp() override { Audio::Play(numberOfSound); }
};

}  // namespace game
