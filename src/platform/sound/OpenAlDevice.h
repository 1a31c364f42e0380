#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

#include "engine/sound/SoundDevice.h"

namespace platform {

/// Sound through OpenAL Soft, behind a limiter so that a crowded fight does not clip.
class OpenAlDevice : public engine::SoundDevice {
public:
    /// The machine's speakers, or nothing if it has none: the game is then silent.
    static std::unique_ptr<OpenAlDevice> OpenSpeakers();

    ~OpenAlDevice() override;

    std::unique_ptr<Voice> MakeVoice(engine::WaveFile wave, bool loops) override;

protected:
    /// Takes over a device, which may have failed to open. `attributes` are pairs of a name and a value.
    OpenAlDevice(ALCdevice* device, std::vector<ALCint> attributes);

    bool IsOpen() const { return context_ != nullptr; }
    ALCdevice* Handle() const { return device_; }

private:
    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
};

}  // namespace platform
