/*
 * Mixes sound into memory through an OpenAL loopback device, then measures or saves it. Advance
 * appends the frames due for the time passed, and Take hands over what has gathered.
 */
#include "platform/sound/SoundRecorder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// Keeps the logarithm away from zero: 10 * log10(1e-12) is the -120 given for silence.
constexpr double kPowerOfSilence = 1e-12;

struct FloatWaveHeader {
    // The size leaves out the first 8 bytes: 800 bytes of samples after this 48-byte header give
    // 840.
    explicit FloatWaveHeader(std::uint32_t bytes) : fileBytes(bytes + sizeof *this - 8), sampleBytes(bytes) {}

    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t fileBytes;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 20;
    std::uint16_t floatEncoding = 3;
    std::uint16_t channels = Recording::kChannels;
    std::uint32_t rate = Recording::kRate;
    std::uint32_t bytesPerSecond = Recording::kRate * Recording::kChannels * sizeof(float);
    std::uint16_t bytesPerFrame = Recording::kChannels * sizeof(float);
    std::uint16_t bitsPerSample = 32;
    std::uint32_t noExtension = 0;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t sampleBytes;
};

}  // namespace

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::Level() const {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // A steady 0.1 has power 0.01, which is -20 decibels.
    const double power = samples.empty() ? 0 : energy / static_cast<double>(samples.size());
    return static_cast<float>(10 * std::log10(std::max(power, kPowerOfSilence)));
}

void Recording::Save(const std::string& path) const {
    const FloatWaveHeader header(static_cast<std::uint32_t>(samples.size() * sizeof(float)));
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(samples.data()), header.sampleBytes);
    // A failed open or write leaves the stream failed, so this one test covers them all.
    if (!file.flush()) throw std::runtime_error(path + ": cannot be written");
}

SoundRecorder::SoundRecorder()
    : OpenAlDevice(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, Recording::kRate, ALC_FORMAT_CHANNELS_SOFT,
                                                        ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT}) {
    if (!IsOpen()) throw std::runtime_error("OpenAL cannot open a loopback device");
}

void SoundRecorder::Advance(float realSeconds) {
    // The fraction of a frame is carried over: steps of 1/144 second are 306.25 frames, so about
    // every fourth call renders 307 instead of 306.
    framesDue_ += static_cast<double>(realSeconds) * Recording::kRate;
    const auto frames = static_cast<std::size_t>(framesDue_);
    framesDue_ -= static_cast<double>(frames);

    auto& samples = recording_.samples;
    const std::size_t start = samples.size();
    samples.resize(start + frames * Recording::kChannels);
    // The pointer is taken after the resize, which may move the samples. OpenAL counts frames
    // here, each one a left and right pair.
    alcRenderSamplesSOFT(Handle(), samples.data() + start, static_cast<ALCsizei>(frames));
}

Recording SoundRecorder::Take() {
    // The carried fraction stays, so taking does not disturb the timing.
    return std::exchange(recording_, {});
}

}  // namespace platform
