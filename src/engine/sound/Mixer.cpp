/*
 * Holds a level in decibels for each group and turns it into a linear gain. A new level reaches
 * every listed source at once, as each works out its gain again.
 */
#include "engine/sound/Mixer.h"

#include <cmath>

#include "engine/sound/AudioSource.h"
#include "engine/sound/SoundDevice.h"

namespace engine {
namespace {

float GainFrom(float decibels) {
    // 0 dB gives 1 and -20 dB gives 0.1; at -80 the result is exactly 0, not 0.0001.
    return decibels <= Mixer::kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

void Mixer::SetVolume(MixerGroup group, float decibels) {
    instance->decibels_[static_cast<std::size_t>(group)] = decibels;
    for (AudioSource* source : instance->sources_) source->ApplyGain();
}

float Mixer::Volume(MixerGroup group) {
    return instance->decibels_[static_cast<std::size_t>(group)];
}

void Mixer::Advance(float realSeconds) {
    for (AudioSource* source : sources_) source->Advance(realSeconds);
    if (SoundDevice::instance) SoundDevice::instance->Advance(realSeconds);
}

float Mixer::GainOf(MixerGroup group) {
    const float master = GainFrom(Volume(MixerGroup::Master));
    // Master and Music both at -20 dB give 0.1 * 0.1 = 0.01.
    return group == MixerGroup::Master ? master : master * GainFrom(Volume(group));
}

}  // namespace engine
