#pragma once

#include <memory>

#include "engine/scene/Singleton.h"
#include "engine/sound/WaveFile.h"

namespace engine {

/// What makes the game heard. The platform makes one before it starts the engine, and it must outlive the engine.
/// Without one the game is silent and otherwise the same.
class SoundDevice : public Singleton<SoundDevice> {
public:
    /// Plays one sound.
    class Voice {
    public:
        virtual ~Voice() = default;

        /// From the start, even if it is playing.
        virtual void Play() = 0;
        virtual void Stop() = 0;
        virtual void SetGain(float gain) = 0;
        virtual void SetPitch(float pitch) = 0;
        /// Called every frame, for a voice that reads its file as it goes.
        virtual void Feed() {}
    };

    virtual ~SoundDevice() = default;

    virtual std::unique_ptr<Voice> MakeVoice(WaveFile wave, bool loops) = 0;
    /// Called at the end of every frame, for a device that follows the game's clock rather than one of its own.
    virtual void Advance(float /*realSeconds*/) {}
};

}  // namespace engine
