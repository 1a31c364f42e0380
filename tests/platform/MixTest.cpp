/*
 * Plays sound files through the engine and judges what reaches a recording device, by level or
 * sample by sample. MixTest holds both recorder and engine: Run lets time pass, and Record cuts
 * out the span that a test wants to hear. Mixer volumes are set by static calls and belong to no
 * single source, so a loop that changes one sets it back before its next pass.
 */
#include <gtest/gtest.h>

#include <deque>

#include "../engine/EngineTest.h"
#include "engine/sound/AudioSource.h"
#include "platform/sound/SoundRecorder.h"

namespace platform {
namespace {

using engine::AudioSource;
using engine::Mixer;
using engine::MixerGroup;

constexpr const char* kRain = "sounds/loops/01-rain.wav";
constexpr const char* kWind = "sounds/ambience/00-wind.wav";         // 14 s, long enough to be streamed
constexpr const char* kHeartbeat = "sounds/loops/00-heartbeat.wav";  // 1.2 s
constexpr const char* kBeep = "sounds/sfx/37-fuse-beep.wav";
constexpr const char* kMusic = "music/01-bosses.wav";
constexpr float kSilence = -100;

// A base of its own, so that the device is there before the engine.
struct WithRecorder {
    SoundRecorder recorder;
};

// Bases are destroyed in reverse order, so the recorder also outlives the engine.
class MixTest : protected WithRecorder, public engine::EngineTest {
protected:
    Recording Record(float seconds) {
        // Drops what was recorded earlier, so that the result holds these seconds alone.
        recorder.Take();
        Run(seconds);
        return recorder.Take();
    }

    /// The level of a source's first half second, once whatever sounded before has gone.
    float LevelOf(AudioSource& source) {
        source.Play();
        const float level = Record(0.5f).Level();
        source.Stop();
        Run(0.1f);
        return level;
    }

    /// How far a recording strays from a file played over and over, as a share of full scale.
    static float DistanceFromLoop(const Recording& recording, const char* file) {
        engine::WaveFile wave(engine::Assets::PathOf(file));
        const auto loop = wave.ReadAll();
        // The channels of a recording are interleaved, so a mono sample is expected twice in a
        // row: the first two samples after the delay both compare with loop[0], the next two with
        // loop[1]. The remainder leads back to the start of the file.
        const std::size_t copies = wave.Channels() == 1 ? 2 : 1;
        // The limiter looks a millisecond ahead, which delays the mix.
        constexpr std::size_t kDelay = 44 * Recording::kChannels;
        float distance = 0;
        for (std::size_t i = kDelay; i < recording.samples.size(); ++i) {
            const float expected = loop[(i - kDelay) / copies % loop.size()] / 32'768.0f;
            distance = std::max(distance, std::abs(recording.samples[i] - expected));
        }
        return distance;
    }
};

TEST_F(MixTest, LoopsRepeatTheirFileExactlyWhetherLoadedOrStreamed) {
    // Three seconds pass the seam of the 1.2 s heartbeat twice, and 16 s pass that of the 14 s
    // wind once.
    for (const auto& [file, seconds] : {std::pair{kHeartbeat, 3.0f}, {kWind, 16.0f}, {kMusic, 3.0f}}) {
        AudioSource source(file, MixerGroup::Music, true);
        source.Play();
        Run(0.5f);
        source.Stop();
        Run(0.1f);
        EXPECT_LT(Record(0.1f).Level(), kSilence) << file;

        // Must start at the first sample again, although half a second was already played, because
        // the comparison counts from there.
        source.Play();
        EXPECT_LT(DistanceFromLoop(Record(seconds), file), 0.002f) << file;
    }
}

TEST_F(MixTest, ASoundThatDoesNotLoopEndsAndStartsOverWhenPlayedAgain) {
    for (const auto& [file, seconds] : {std::pair{kRain, 6.0f}, {kWind, 14.0f}}) {
        AudioSource source(file, MixerGroup::Sfx, false);
        source.Play();
        Run(1);
        source.Play();
        // The next recording runs from 0.2 s before the end to 0.1 s after it, counted from the
        // second Play. Had that call merely let the wind go on, its 14 s would be over by now, at
        // 14.8 s.
        Run(seconds - 0.2f);
        EXPECT_GT(Record(0.3f).Level(), kSilence) << file;
        EXPECT_LT(Record(0.3f).Level(), kSilence) << file;
    }
}

TEST_F(MixTest, MusicGoesOnAfterTheGameHasStalled) {
    AudioSource music(kMusic, MixerGroup::Music, true);
    music.Play();
    // Moves the device on without a Run, so the engine gets no frame in between.
    recorder.Advance(5);
    EXPECT_GT(Record(0.2f).Level(), -40);
}

TEST_F(MixTest, HalfThePitchPlaysTwiceAsLong) {
    AudioSource beep(kBeep, MixerGroup::Sfx, false);
    const auto secondsHeard = [&](float pitch) {
        beep.SetPitch(pitch);
        beep.Play();
        Recording recording = Record(0.3f);
        while (!recording.samples.empty() && std::abs(recording.samples.back()) < 0.01f) recording.samples.pop_back();
        return recording.Seconds();
    };
    EXPECT_NEAR(secondsHeard(0.5f) / secondsHeard(1), 2, 0.1);
}

TEST_F(MixTest, AGroupSilencesItsOwnSoundsAndTheMasterAll) {
    constexpr MixerGroup kGroups[] = {MixerGroup::Master, MixerGroup::Music, MixerGroup::Sfx};
    for (const MixerGroup own : kGroups) {
        AudioSource rain(kRain, own, true);
        rain.Play();
        for (const MixerGroup silenced : kGroups) {
            Mixer::SetVolume(silenced, Mixer::kSilentDecibels);
            Run(0.04f);
            // With the rain in Music, silencing Sfx must leave it audible, while Music or Master
            // must not.
            EXPECT_EQ(Record(0.1f).Level() < kSilence, silenced == own || silenced == MixerGroup::Master)
                << "group " << static_cast<int>(own) << " with " << static_cast<int>(silenced) << " off";
            Mixer::SetVolume(silenced, 0);
        }
    }
}

TEST_F(MixTest, VolumesMultiplyAndMuteKeepsThem) {
    AudioSource rain(kRain, MixerGroup::Sfx, true);
    const float full = LevelOf(rain);
    rain.SetVolume(0.5f);
    Mixer::SetVolume(MixerGroup::Sfx, -3);
    Mixer::SetVolume(MixerGroup::Master, -2);
    rain.SetMute(true);
    EXPECT_LT(LevelOf(rain), kSilence);
    rain.SetMute(false);
    // Half the amplitude is 6.02 dB less, and decibels add up: 11 below full, with 0.02 left to
    // the tolerance.
    EXPECT_NEAR(LevelOf(rain), full - 6 - 3 - 2, 0.1);
}

TEST_F(MixTest, EveryEffectAtOnceDoesNotClip) {
    // A deque never moves its elements as it grows at the end, so sources that already play stay
    // in place.
    std::deque<AudioSource> effects;
    for (const auto& file : engine::Assets::FilesIn("sounds/sfx")) {
        effects.emplace_back(file, MixerGroup::Sfx, false).Play();
    }
    const Recording crowd = Record(1);
    EXPECT_GT(crowd.Peak(), 0.7f);
    EXPECT_FALSE(crowd.Clips());
}

}  // namespace
}  // namespace platform
