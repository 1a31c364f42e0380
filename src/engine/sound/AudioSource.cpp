/*
 * Runs a countdown of playing time beside an optional device voice, so a sound ends on time even
 * when nothing is heard. The constructor adds the source to the Mixer's list and the destructor
 * takes it out, so the Mixer must exist at both moments.
 */
#include "engine/sound/AudioSource.h"

#include <limits>

#include "engine/data/Assets.h"

namespace engine {

AudioSource::AudioSource(const std::string& file, MixerGroup group, bool loops) : group_(group) {
    WaveFile wave(Assets::PathOf(file));
    // Infinity stays infinity however much Advance subtracts, so a loop plays until Stop.
    seconds_ = loops ? std::numeric_limits<float>::infinity() : wave.Seconds();
    if (SoundDevice::instance) voice_ = SoundDevice::instance->MakeVoice(std::move(wave), loops);
    ApplyGain();
    Mixer::instance->sources_.push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(Mixer::instance->sources_, this);
}

void AudioSource::Play() {
    secondsLeft_ = seconds_;
    if (voice_) voice_->Play();
}

void AudioSource::Stop() {
    secondsLeft_ = 0;
    if (voice_) voice_->Stop();
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (voice_) voice_->SetPitch(pitch);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

void AudioSource::Advance(float realSeconds) {
    // At pitch 2, a 3-second sound runs out after 1.5 real seconds.
    if (IsPlaying()) secondsLeft_ -= realSeconds * pitch_;
    if (voice_) voice_->Feed();
}

void AudioSource::ApplyGain() {
    if (voice_) voice_->SetGain(mute_ ? 0 : volume_ * Mixer::GainOf(group_));
}

}  // namespace engine
