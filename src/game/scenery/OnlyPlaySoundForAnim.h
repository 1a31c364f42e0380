#pragma once

#include "game/core/Audio.h"

namespace game {

/// Lets a clip play an effect sound by its number.
class OnlyPlaySoundForAnim : public Component {
public:
    static void PlaySound(int number) { Audio::Play(Sfx{number}); }
};

}  // namespace game
