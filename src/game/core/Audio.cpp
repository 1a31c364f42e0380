/*
 * Loads numbered sound files, one source each, and plays them by the value of their enumerator, so
 * the enumerators must keep the order of the numbers in the file names. The constructor ties each
 * folder to a mixer group. The switches silence a whole group and save the position they applied.
 * `MusicControl` reads that saved position, so `MusicSwitch` has to run before it for the wind to
 * follow the choice.
 */
#include "game/core/Audio.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/Assets.h"
#include "game/core/GM.h"
#include "game/core/Saved.h"

namespace game {
namespace {

constexpr bool kLoops = true;
constexpr bool kOnce = false;

void Switch(MixerGroup group, const SavedText& lastApplied, std::string_view position) {
    Mixer::SetVolume(group, position == Audio::kOff ? Mixer::kSilentDecibels : 0);
    lastApplied.Set(position);
}

}  // namespace

// Menus must sound while the demonstration mutes the effects, and the wind while the music is off.
Audio::Audio()
    : music_(Load("music", 2, MixerGroup::Music, kLoops)),
      ambience_(Load("sounds/ambience", 1, MixerGroup::Master, kLoops)),
      ui_(Load("sounds/ui", 4, MixerGroup::Master, kOnce)),
      sfxLoop_(Load("sounds/loops", 2, MixerGroup::Sfx, kLoops)),
      sfx_(Load("sounds/sfx", kSfxCount, MixerGroup::Sfx, kOnce)) {}

Audio::Sources Audio::Load(std::string_view folder, std::size_t count, MixerGroup group, bool loops) {
    const std::vector<std::string> files = Assets::FilesIn(folder);
    Sources sources;
    for (std::size_t number = 0; number < count; ++number) {
        // Number 3 in `sounds/sfx` gives the prefix `sounds/sfx/03-`, and what follows the dash is
        // free. A gap has to throw, or every later sound would slip into the place of the one
        // before it.
        const std::string prefix = fmt::format("{}/{:02}-", folder, number);
        const auto file = std::ranges::find_if(files, [&](const auto& name) { return name.starts_with(prefix); });
        if (file == files.end()) throw AssetError(fmt::format("{}*.wav: is missing", Assets::PathOf(prefix)));
        sources.emplace_back(*file, group, loops);
    }
    return sources;
}

Sfx Audio::OneOf(Sfx first, Sfx last) {
    return static_cast<Sfx>(Random::Looks().Int(static_cast<int>(first), static_cast<int>(last) + 1));
}

void Audio::PlaySFX(Sfx sound, float pitchLow, float pitchHigh) {
    Source(sound).SetPitch(Random::Looks().Float(pitchLow, pitchHigh));
    Play(sound);
}

void Audio::PlayWeaponSFX(WeaponFamily kindOfWeapon) {
    // A reference, so the cases write straight into the field. `Bomb` and `Gadget` leave it as it
    // was, which is `Punch` until another blow has landed.
    Sfx& sound = instance->lastHitSound_;
    switch (kindOfWeapon) {
        using enum WeaponFamily;
        case BareHands:
        case Hammer: sound = OneOf(Sfx::Punch, Sfx::Kick); break;
        case Sword:
        case Axe:
        case Spear:
        case Staff: sound = OneOf(Sfx::Cut, Sfx::Stab); break;
        case Bow: sound = Sfx::Pierce; break;
        case Bomb:
        case Gadget: break;
    }
    PlaySFX(sound, 0.9f, 1);
}

void Audio::PlayDropingWeaponSFX(WeaponFamily kindOfWeapon) {
    const auto clatter = [](float lowestPitch) { PlaySFX(Sfx::WeaponClatter, lowestPitch, lowestPitch + 0.1f); };
    switch (kindOfWeapon) {
        using enum WeaponFamily;
        case Hammer: return clatter(0.6f);
        case Axe: return clatter(0.7f);
        case Spear: return clatter(0.8f);
        case Staff: return clatter(0.85f);
        case BareHands:
        case Sword: return clatter(0.9f);
        case Bow: return clatter(1);
        case Bomb:
        case Gadget: return;
    }
}

void Audio::MusicControl(bool playOn, Music track) {
    for (AudioSource& source : instance->music_) source.Stop();
    Ambience().Stop();
    // A track that still waits for its cue must not come in later, over the title.
    StopRoutine(instance->CO_MusicOn);
    if (playOn) instance->CO_MusicOn = instance->StartRoutine(instance->IE_MusicOn(track));
    // Decided once for each call: a later `MusicSwitch` leaves the wind as it is until
    // `MusicControl` runs again.
    if (Saved::MusicVol.Get() == kOff) Ambience().Play();
}

// `BeginFight` sets the score to 0 before this starts, since a score left from the last game would
// let the area track in at once. Other tracks skip the wait.
Routine Audio::IE_MusicOn(Music track) {
    // The battle track comes in with the first kill.
    while (track == Music::Areas && GM::instance->score == 0) co_await NextFrame;
    Source(track).Play();
}

// A pause passes `kOff` here, which lands in `MasterVol`. Resuming reads `Saved::masterSwitch`,
// which this does not write.
void Audio::MasterSwitch(std::string_view position) {
    Switch(MixerGroup::Master, Saved::MasterVol, position);
}

void Audio::MusicSwitch(std::string_view position) {
    Switch(MixerGroup::Music, Saved::MusicVol, position);
}

void Audio::SfxSwitch(std::string_view position) {
    Switch(MixerGroup::Sfx, Saved::SfxVol, position);
}

}  // namespace game
