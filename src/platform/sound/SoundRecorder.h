#pragma once

#include <string>
#include <vector>

#include "platform/sound/OpenAlDevice.h"

namespace platform {

/// A stretch of the mix: left and right samples in turn, where 1 is full scale.
struct Recording {
    static constexpr int kRate = 44'100;
    static constexpr int kChannels = 2;

    std::vector<float> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / (kRate * kChannels); }
    /// The largest sample, whatever its sign.
    float Peak() const;
    /// The limiter holds peaks at full scale, give or take a rounding error.
    bool Clips() const { return Peak() > 1.0001f; }
    /// The mean power in decibels below full scale; silence is -120.
    float Level() const;
    /// As a WAV file of floating-point samples, in which anything over full scale can still be seen.
    void Save(const std::string& path) const;
};

/// A sound device that records what the speakers would play, limiter included. It needs no sound card, and mixes
/// exactly as much as the engine advances, however fast that runs. Make it before the engine, in place of the speakers:
///
///     SoundRecorder recorder;
///     Engine engine(settings);
///     ...                                  // set the scene up
///     recorder.Take();                     // drop what has sounded so far
///     ...                                  // advance the engine
///     EXPECT_FALSE(recorder.Take().Clips());
///
/// A change of volume takes a few milliseconds, so drop a frame before expecting silence. A minute is 21 MB.
class SoundRecorder : public OpenAlDevice {
public:
    SoundRecorder();

    void Advance(float realSeconds) override;

    /// Everything since the last take.
    Recording Take();

private:
    Recording recording_;
    double framesDue_ = 0;
};

}  // namespace platform
