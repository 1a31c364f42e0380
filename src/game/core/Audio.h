#pragma once

#include <deque>
#include <string_view>

#include "engine/sound/AudioSource.h"
#include "game/Game.h"
#include "game/core/Sounds.h"
#include "game/core/WeaponFamily.h"

namespace game {

/// Every sound of the game. Each has one voice, so playing it again restarts it.
class Audio : public Component, public Singleton<Audio> {
public:
    /// The positions of a switch, as the save holds them. Any text but `kOff` counts as on.
    static constexpr std::string_view kOn = "on";
    static constexpr std::string_view kOff = "off";

    Audio();

    /// At the pitch that the sound last had.
    static void Play(Sfx sound) { Source(sound).Play(); }
    static void Play(UiSound sound) { Source(sound).Play(); }
    static void Play(LoopSound sound) { Source(sound).Play(); }
    static void Stop(LoopSound sound) { Source(sound).Stop(); }
    /// One of the sounds numbered from `first` to `last`.
    static void PlayOneOf(Sfx first, Sfx last) { Play(OneOf(first, last)); }

    static void PlaySFX(Sfx sound, float pitchLow, float pitchHigh);
    /// The sound of a blow that lands. Bombs and gadgets repeat the last one.
    static void PlayWeaponSFX(WeaponFamily kindOfWeapon);
    /// The clatter of a weapon on the floor: the heavier, the lower.
    static void PlayDropingWeaponSFX(WeaponFamily kindOfWeapon);

    /// Stops the music, and starts a track if `playOn`. Wind takes its place while the music is switched off.
    static void MusicControl(bool playOn, Music track = Music::Areas);

    static void MasterSwitch(std::string_view position);
    static void MusicSwitch(std::string_view position);
    static void SfxSwitch(std::string_view position);

    static AudioSource& Source(Sfx sound) { return instance->sfx_.at(static_cast<std::size_t>(sound)); }
    static AudioSource& Source(UiSound sound) { return instance->ui_.at(static_cast<std::size_t>(sound)); }
    static AudioSource& Source(LoopSound sound) { return instance->sfxLoop_.at(static_cast<std::size_t>(sound)); }
    static AudioSource& Source(Music track) { return instance->music_.at(static_cast<std::size_t>(track)); }
    static AudioSource& Ambience() { return instance->ambience_.front(); }

private:
    using Sources = std::deque<AudioSource>;

    static Sources Load(std::string_view folder, std::size_t count, MixerGroup group, bool loops);
    static Sfx OneOf(Sfx first, Sfx last);

    Routine IE_MusicOn(Music track);

    Sources music_;
    Sources ambience_;
    Sources ui_;
    Sources sfxLoop_;
    Sources sfx_;
    RoutineHandle CO_MusicOn;
    Sfx lastHitSound_ = Sfx::Punch;
};

}  // namespace game
