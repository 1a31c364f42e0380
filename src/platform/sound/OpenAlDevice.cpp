/*
 * Opens an OpenAL device with one context and makes that current for the voices, whose calls
 * depend on it, so voices must be destroyed before their device.
 */
#include "platform/sound/OpenAlDevice.h"

#include <AL/alext.h>

#include "engine/system/Log.h"
#include "platform/sound/Voices.h"

namespace platform {

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenSpeakers() {
    std::unique_ptr<OpenAlDevice> speakers(new OpenAlDevice(alcOpenDevice(nullptr), {}));
    // A device without a context counts as none too, and the destructor still closes it.
    if (speakers->IsOpen()) return speakers;
    engine::Log::Info("There is no sound device, so the game will be silent.");
    return nullptr;
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, std::vector<ALCint> attributes) : device_(device) {
    if (!device_) return;
    // No sound has a place in the world, so the filter that headphones would get could only colour the mix.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    // The 0 just added ends the list for OpenAL.
    context_ = alcCreateContext(device_, attributes.data());
    alcMakeContextCurrent(context_);
}

OpenAlDevice::~OpenAlDevice() {
    if (context_) {
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

std::unique_ptr<engine::SoundDevice::Voice> OpenAlDevice::MakeVoice(engine::WaveFile wave, bool loops) {
    return MakeOpenAlVoice(std::move(wave), loops);
}

}  // namespace platform
