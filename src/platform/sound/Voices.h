#pragma once

#include <memory>

#include "engine/sound/SoundDevice.h"

namespace platform {

/// A voice of the current OpenAL context. A short sound is loaded whole; a long one is read as it plays.
std::unique_ptr<engine::SoundDevice::Voice> MakeOpenAlVoice(engine::WaveFile wave, bool loops);

}  // namespace platform
