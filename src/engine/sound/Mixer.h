#pragma once

#include <array>
#include <vector>

#include "engine/scene/Singleton.h"

namespace engine {

class AudioSource;

/// Music and effects pass through their own group and then the master; other sounds through the master alone.
enum class MixerGroup { Master, Music, Sfx };

class Mixer : public Singleton<Mixer> {
public:
    static constexpr float kSilentDecibels = -80;

    static void SetVolume(MixerGroup group, float decibels);
    static float Volume(MixerGroup group);

    void Advance(float realSeconds);

private:
    friend class AudioSource;

    /// What a sound of that group is multiplied by on its whole way out.
    static float GainOf(MixerGroup group);

    std::array<float, 3> decibels_{};
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
