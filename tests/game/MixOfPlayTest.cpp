// What the speakers play, in a crowded fight and on the screens around it.

#include <algorithm>

#include "GameTest.h"
#include "drive/bot/Bot.h"
#include "game/core/Audio.h"
#include "platform/sound/SoundRecorder.h"

namespace game {
namespace {

using platform::Recording;

constexpr float kSilence = -100;
// The wind's loudest tenth of a second is made at -29 decibels, well under anything that is meant to be heard.
constexpr float kLouderThanWind = -26;

// A base of its own, so that the device is there before the game.
struct WithRecorder {
    platform::SoundRecorder recorder;
};

class MixOfPlayTest : protected WithRecorder, public GameTest {
protected:
    Recording Record(double seconds) {
        recorder.Take();
        Wait(seconds);
        return recorder.Take();
    }

    Recording RecordPlay(double seconds) {
        recorder.Take();
        drive::Bot(*this).Play(seconds);
        return recorder.Take();
    }

    /// Into an area whose battle track has begun.
    void PlayWithMusic(int area = 1) {
        PlayArea(area);
        drive::SetImmortal(true);
        GM::instance->score = 100;
        Wait(0.5);
    }

    /// The level of the loudest tenth of a second.
    static float LoudestMoment(const Recording& recording) {
        constexpr long kWindow = Recording::kRate * Recording::kChannels / 10;
        float loudest = -120;
        for (auto start = recording.samples.begin(); recording.samples.end() - start >= kWindow; start += kWindow) {
            loudest = std::max(loudest, Recording{{start, start + kWindow}}.Level());
        }
        return loudest;
    }
};

TEST_F(MixOfPlayTest, ACrowdedFightStaysUnderTheLimiterAndItsBlowsRiseAboveTheMusic) {
    PlayWithMusic(8);
    const Recording fight = RecordPlay(60);
    // The limiter is there for the rare pile-up; a mix that leaned on it would sound squashed.
    const auto nearFullScale =
        std::ranges::count_if(fight.samples, [](float sample) { return std::abs(sample) > 0.9f; });
    EXPECT_LT(static_cast<double>(nearFullScale) / static_cast<double>(fight.samples.size()), 1e-4);
    EXPECT_FALSE(fight.Clips());

    Mixer::SetVolume(MixerGroup::Sfx, Mixer::kSilentDecibels);
    const Recording music = Record(20);
    EXPECT_GT(LoudestMoment(music), kLouderThanWind);
    EXPECT_GT(LoudestMoment(fight), LoudestMoment(music) + 6);
}

TEST_F(MixOfPlayTest, TheTitleIsSilentWhileTheMusicIsOn) {
    Launch();
    EXPECT_LT(Record(3).Level(), kSilence);
}

TEST_F(MixOfPlayTest, WithTheMusicSwitchedOffOnlyTheWindIsLeftUnderTheFight) {
    Saved::musicSwitch.Set(Audio::kOff);
    Launch();
    const Recording title = Record(3);
    EXPECT_GT(title.Level(), kSilence);
    EXPECT_LT(LoudestMoment(title), kLouderThanWind);

    PlayWithMusic();
    Mixer::SetVolume(MixerGroup::Sfx, Mixer::kSilentDecibels);
    const Recording play = Record(10);
    EXPECT_GT(play.Level(), kSilence);
    EXPECT_LT(LoudestMoment(play), kLouderThanWind);
}

TEST_F(MixOfPlayTest, AMutedGameIsSilentThroughAFight) {
    Saved::masterSwitch.Set(Audio::kOff);
    PlayWithMusic();
    EXPECT_LT(RecordPlay(10).Level(), kSilence);
}

TEST_F(MixOfPlayTest, APauseSilencesEverythingUntilTheGameResumes) {
    PlayWithMusic();
    EXPECT_GT(Record(1).Level(), kSilence);
    Press("Pause");
    Wait(0.1);
    EXPECT_LT(Record(2).Level(), kSilence);
    Press("Resume");
    Wait(0.1);
    EXPECT_GT(Record(1).Level(), kSilence);
}

}  // namespace
}  // namespace game
