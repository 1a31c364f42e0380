/*
 * Checks which sources play and how loud the mixer groups are after changes to the score, the
 * saved switches or the last weapon sound. Switches are saved before the game starts, so that they
 * apply from its beginning.
 */
#include "game/core/Audio.h"

#include "GameTest.h"
#include "game/core/GM.h"

namespace game {
namespace {

using AudioTest = GameTest;

TEST_F(AudioTest, TheBattleTrackWaitsForTheFirstPoints) {
    PlayArea();
    Wait(1);
    EXPECT_FALSE(Audio::Source(Music::Areas).IsPlaying());
    GM::instance->score = 100;
    RunFrame();
    EXPECT_TRUE(Audio::Source(Music::Areas).IsPlaying());
}

TEST_F(AudioTest, ATrackThatNeverStartedStaysOffOnTheTitle) {
    PlayArea();
    GM::instance->Init();
    GM::instance->score = 100;
    // The score is checked frame by frame, so one frame is enough for a wrong start to show.
    RunFrame();
    EXPECT_FALSE(Audio::Source(Music::Areas).IsPlaying());
}

TEST_F(AudioTest, WindReplacesMusicThatIsSwitchedOff) {
    Saved::musicSwitch.Set(Audio::kOff);
    Launch();
    EXPECT_TRUE(Audio::Ambience().IsPlaying());
    EXPECT_EQ(Mixer::Volume(MixerGroup::Music), Mixer::kSilentDecibels);
    // Only the music group is silenced; the master stays at 0 decibels, so the wind is heard.
    EXPECT_EQ(Mixer::Volume(MixerGroup::Master), 0);
}

TEST_F(AudioTest, AMutedGameHasASilentIntro) {
    Saved::masterSwitch.Set(Audio::kOff);
    Start();
    Wait(1);
    EXPECT_EQ(Scene::ActiveName(), "Title");
    EXPECT_EQ(Mixer::Volume(MixerGroup::Master), Mixer::kSilentDecibels);
}

TEST_F(AudioTest, ABombRepeatsTheLastHitSound) {
    Launch();
    Audio::PlayWeaponSFX(WeaponFamily::Bow);
    // Stopped by hand, so that if it plays again the bomb must have started it.
    Audio::Source(Sfx::Pierce).Stop();
    Audio::PlayWeaponSFX(WeaponFamily::Bomb);
    EXPECT_TRUE(Audio::Source(Sfx::Pierce).IsPlaying());
}

}  // namespace
}  // namespace game
