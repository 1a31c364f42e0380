#pragma once

#include <memory>
#include <string>

#include "engine/sound/Mixer.h"
#include "engine/sound/SoundDevice.h"

namespace engine {

/// One sound and the voice that plays it. It runs in real time, whatever the time scale.
class AudioSource {
public:
    /// `file` is a name in the data folder, such as "sounds/sfx/09-land.wav". It is loaded and checked here, so
    /// that playing it never waits; a missing or broken one is an `AssetError`.
    AudioSource(const std::string& file, MixerGroup group, bool loops);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// From the start, even if it is playing.
    void Play();
    void Stop();
    /// Follows the engine's clock, not the device's, so the answer is the same with any device or none.
    bool IsPlaying() const { return secondsLeft_ > 0; }

    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetMute(bool mute);

private:
    friend class Mixer;

    void Advance(float realSeconds);
    void ApplyGain();

    /// Empty when there is no device.
    std::unique_ptr<SoundDevice::Voice> voice_;
    MixerGroup group_;
    float seconds_ = 0;
    float secondsLeft_ = 0;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
};

}  // namespace engine
