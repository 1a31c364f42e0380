#pragma once

#include "engine/scene/Singleton.h"

namespace engine {

/// Music and effects pass through their own group and then the master; other sounds through the master alone.
enum class MixerGroup { Master, Music, Sfx };

class Mixer : public Singleton<Mixer> {
public:
    static constexpr float kSilentDecibels = -80;

    static void SetVolume(MixerGroup group, float decibels);
    static float Volume(MixerGroup group);
};

}  // namespace engine
