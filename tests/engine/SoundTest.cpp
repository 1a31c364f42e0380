/*
 * Checks the sound files themselves, then the playing of them, then the errors for broken ones.
 * The files are read as 16-bit samples through WaveFile and measured for loudness, clean ends and
 * seams. The sources are timed by Run against the known length of the heartbeat, and damaged
 * copies of that same file are written to a temporary path to provoke each error.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "EngineTest.h"
#include "engine/sound/AudioSource.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr const char* kHeartbeat = "sounds/loops/00-heartbeat.wav";  // 1.2 s
constexpr int kFullScale = 32'768;

struct SoundList {
    const char* folder;
    std::size_t length;
    bool loops;
};

// The lengths are exact, so adding or removing a file means changing its number here. The last
// value chooses between the check of the seam and the check of a quiet end.
constexpr SoundList kLists[] = {
    {"sounds/sfx", 74, false},    {"sounds/ui", 4, false}, {"sounds/loops", 2, true},
    {"sounds/ambience", 1, true}, {"music", 2, true},
};

int PeakOf(std::span<const std::int16_t> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // The negation is done in int, so a low of -32768 gives 32768 without overflow. The samples
    // must not be empty, as minmax needs at least one.
    return std::max<int>(-low, high);
}

// At the seam the left channel must not jump further than it does nearby.
void ExpectSeamless(std::vector<std::int16_t> samples, std::size_t channels) {
    const std::size_t reach = 400 * channels;
    // Moves the last 400 frames to the front, which puts the seam at index reach with the file's
    // end before it and its beginning after it. In stereo, reach is 800 and the jump at the seam
    // is samples[800] - samples[798]. The file needs at least 800 frames, since the loop below
    // reads up to 2 * reach.
    std::rotate(samples.begin(), samples.end() - static_cast<std::ptrdiff_t>(reach), samples.end());
    const auto step = [&](std::size_t at) { return std::abs(samples[at] - samples[at - channels]); };
    int largestNearby = 0;
    for (std::size_t at = channels; at < 2 * reach; at += channels) {
        if (at != reach) largestNearby = std::max(largestNearby, step(at));
    }
    EXPECT_LE(step(reach), largestNearby);
}

using SoundTest = EngineTest;

TEST_F(SoundTest, EveryNumberHasASoundThatIsAudibleUnclippedAndEndsCleanly) {
    for (const SoundList& list : kLists) {
        const auto files = Assets::FilesIn(list.folder);
        ASSERT_EQ(files.size(), list.length) << list.folder;
        for (std::size_t number = 0; number < files.size(); ++number) {
            SCOPED_TRACE(files[number]);
            // The files must come sorted and be numbered from 00 without a gap, since the place in
            // the list is compared with the number in the name.
            EXPECT_THAT(files[number], StartsWith(fmt::format("{}/{:02}-", list.folder, number)));
            WaveFile wave(Assets::PathOf(files[number]));
            const auto samples = wave.ReadAll();
            // In whole numbers the peak must lie above 1638 and below 29491, and the last sample
            // of a sound that does not loop must be under 32.
            EXPECT_GT(PeakOf(samples), kFullScale / 20);
            EXPECT_LT(PeakOf(samples), kFullScale * 9 / 10);
            if (list.loops) {
                ExpectSeamless(samples, static_cast<std::size_t>(wave.Channels()));
            } else {
                EXPECT_LT(std::abs(samples.back()), kFullScale / 1000);
            }
        }
    }
}

TEST_F(SoundTest, MusicLastsAMinuteAndPlaysRightUpToItsSeam) {
    for (const auto& file : Assets::FilesIn("music")) {
        WaveFile wave(Assets::PathOf(file));
        const auto samples = wave.ReadAll();
        EXPECT_GE(wave.Seconds(), 60) << file;
        EXPECT_GT(PeakOf(std::span(samples).first(2000)), kFullScale / 50) << file;
        EXPECT_GT(PeakOf(std::span(samples).last(2000)), kFullScale / 50) << file;
    }
}

TEST_F(SoundTest, WithoutADeviceASourceStillPlaysForItsLengthInRealTime) {
    AudioSource once(kHeartbeat, MixerGroup::Sfx, false);
    AudioSource fast(kHeartbeat, MixerGroup::Sfx, false);
    AudioSource loop(kHeartbeat, MixerGroup::Sfx, true);
    EXPECT_FALSE(loop.IsPlaying());
    Time::SetScale(0);
    fast.SetPitch(2);
    for (AudioSource* source : {&once, &fast, &loop}) source->Play();

    Run(0.7f);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());
    // Playing again starts from the beginning: the 1.2 s now end at 1.9 s, so the source still
    // plays at 1.8 s and is silent at 2.0 s. The one at pitch 2 was over after 0.6 s.
    once.Play();
    Run(1.1f);
    EXPECT_TRUE(once.IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    loop.Stop();
    EXPECT_FALSE(loop.IsPlaying());
}

TEST_F(SoundTest, AMissingOrBrokenFileIsAnErrorThatNamesIt) {
    EXPECT_THAT([] { AudioSource("sounds/none.wav", MixerGroup::Sfx, false); },
                ThrowsMessage<AssetError>(HasSubstr("sounds/none.wav: cannot be read")));

    const std::string whole = Assets::ReadFile(kHeartbeat);
    constexpr std::size_t kChannelsAt = 22;
    // Each case fails at a later point of reading: no header, a cut just after the 12 bytes of the
    // RIFF header, a cut before any samples, the last byte gone, and a whole file whose channel
    // count is 0.
    const std::pair<std::string, const char*> cases[] = {
        {"", "is not a WAV file"},
        {"a recipe, not a sound", "is not a WAV file"},
        {whole.substr(0, 14), "does not say its format"},
        {whole.substr(0, 40), "holds no sound"},
        {whole.substr(0, whole.size() - 1), "is cut short"},
        {std::string(whole).replace(kChannelsAt, 1, 1, '\0'), "is not 16-bit mono or stereo"},
    };
    const std::string path = fmt::format("{}broken-{}.wav", testing::TempDir(), getpid());
    for (const auto& [bytes, problem] : cases) {
        // The stream is a temporary, so the file is written and closed at the end of this line,
        // before WaveFile opens it. Opening it also empties what the case before left there.
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_THAT([&] { WaveFile{path}; }, ThrowsMessage<AssetError>(AllOf(HasSubstr(path), HasSubstr(problem))));
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
