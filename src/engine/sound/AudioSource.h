#pragma once

#include <string>

#include "engine/sound/Mixer.h"

namespace engine {

/// One sound and the voice that plays it. It runs in real time, whatever the time scale.
class AudioSource {
public:
    /// `file` is a name in the data folder, such as "sounds/sfx/09-landing.wav".
    AudioSource(const std::string& file, MixerGroup group, bool loops);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// From the start, even if it is playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetMute(bool mute);
};

}  // namespace engine
