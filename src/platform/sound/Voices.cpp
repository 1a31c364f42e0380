#include "platform/sound/Voices.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <array>

namespace platform {
namespace {

using engine::WaveFile;

constexpr float kLongestLoadedSeconds = 10;

// OpenAL spreads a mono sound over both speakers, at this share each. Undoing that keeps the balance between the
// mono effects and the stereo music as it was mixed.
constexpr float kMonoShare = 0.5957f;

void Fill(ALuint buffer, const WaveFile& wave, std::span<const std::int16_t> samples) {
    alBufferData(buffer, wave.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), wave.Rate());
}

/// Owns a source and its buffers.
template <int kBufferCount>
class OpenAlVoice : public engine::SoundDevice::Voice {
public:
    explicit OpenAlVoice(const WaveFile& wave) : fullGain_(wave.Channels() == 1 ? 1 / kMonoShare : 1) {
        alGenBuffers(kBufferCount, buffers_.data());
        alGenSources(1, &source_);
        alSourcef(source_, AL_MAX_GAIN, fullGain_);
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    ~OpenAlVoice() override {
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBufferCount, buffers_.data());
    }

    void SetGain(float gain) override { alSourcef(source_, AL_GAIN, gain * fullGain_); }
    void SetPitch(float pitch) override { alSourcef(source_, AL_PITCH, pitch); }

protected:
    ALuint source_ = 0;
    std::array<ALuint, kBufferCount> buffers_{};

private:
    float fullGain_;
};

class LoadedVoice : public OpenAlVoice<1> {
public:
    LoadedVoice(WaveFile& wave, bool loops) : OpenAlVoice(wave) {
        Fill(buffers_[0], wave, wave.ReadAll());
        alSourceQueueBuffers(source_, 1, buffers_.data());
        alSourcei(source_, AL_LOOPING, loops);
    }

    void Play() override { alSourcePlay(source_); }
    void Stop() override { alSourceStop(source_); }
};

// Together, a second and a half of stereo: the game may stall that long before the music does.
constexpr int kStreamBuffers = 8;
constexpr std::size_t kSamplesPerBuffer = 16'384;

class StreamedVoice : public OpenAlVoice<kStreamBuffers> {
public:
    StreamedVoice(WaveFile wave, bool loops) : OpenAlVoice(wave), wave_(std::move(wave)), loops_(loops) {}

    void Play() override {
        Stop();
        wave_.Rewind();
        streaming_ = true;
        for (const ALuint buffer : buffers_) QueueMore(buffer);
        alSourcePlay(source_);
    }

    void Stop() override {
        streaming_ = false;
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, AL_NONE);
    }

    void Feed() override {
        if (!streaming_) return;
        // Asked first: a source that has stopped by now gives all its buffers back below, so none is heard twice.
        const bool ranDry = Ask(AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            QueueMore(buffer);
        }
        streaming_ = Ask(AL_BUFFERS_QUEUED) > 0;
        if (ranDry && streaming_) alSourcePlay(source_);
    }

private:
    ALint Ask(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void QueueMore(ALuint buffer) {
        std::size_t count = wave_.Read(samples_);
        if (loops_ && count < samples_.size()) {
            wave_.Rewind();
            count += wave_.Read(std::span(samples_).subspan(count));
        }
        if (count == 0) return;
        Fill(buffer, wave_, std::span(samples_).first(count));
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    WaveFile wave_;
    bool loops_;
    bool streaming_ = false;
    std::array<std::int16_t, kSamplesPerBuffer> samples_{};
};

}  // namespace

std::unique_ptr<engine::SoundDevice::Voice> MakeOpenAlVoice(WaveFile wave, bool loops) {
    if (wave.Seconds() <= kLongestLoadedSeconds) return std::make_unique<LoadedVoice>(wave, loops);
    return std::make_unique<StreamedVoice>(std::move(wave), loops);
}

}  // namespace platform
