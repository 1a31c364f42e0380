/*
 * Fills the menu from the saved options and statistics, and changes the options. A toggle saves
 * the new position, hands it to the audio if it concerns sound, and then redraws all switches from
 * what is saved, so the pictures follow the stored state.
 */
#include "game/core/Audio.h"
#include "game/core/Saved.h"
#include "game/core/data/Sprites.h"
#include "game/screens/CanvasList.h"

namespace game {
namespace {

/// Whether what the switch's caption names is in effect.
bool IsOn(Setting setting) {
    // Captions and stored options do not all point the same way: Mute is on when the master switch
    // is off, and pick-up and slow motion are on while their options, which turn them off, are
    // unset.
    switch (setting) {
        case Setting::Mute: return Saved::masterSwitch.Get() == Audio::kOff;
        case Setting::Music: return Saved::musicSwitch.Get() != Audio::kOff;
        case Setting::RedKetchup: return Saved::forAdult.IsSet();
        case Setting::PickUp: return !Saved::nopickup.IsSet();
        default: return !Saved::slowMotionOff.IsSet();
    }
}

std::string_view Flip(const SavedText& option) {
    // Any text but kOff counts as on, and so flips to kOff.
    const std::string_view position = option.Get() == Audio::kOff ? Audio::kOn : Audio::kOff;
    option.Set(position);
    return position;
}

void Flip(const SavedNumber& option) {
    option.Set(option.IsSet() ? 0 : 1);
}

}  // namespace

void CanvasList::ShowMenuItem(int num) {
    // A number that matches no page hides them all.
    for (int page = 0; page < std::ssize(GO_MenuList); ++page) GO_MenuList[page]->SetActive(page == num);
}

void CanvasList::Switch_Toggle(Setting setting) {
    switch (setting) {
        case Setting::Mute: Audio::MasterSwitch(Flip(Saved::masterSwitch)); break;
        case Setting::Music: Audio::MusicSwitch(Flip(Saved::musicSwitch)); break;
        case Setting::RedKetchup: Flip(Saved::forAdult); break;
        case Setting::PickUp: Flip(Saved::nopickup); break;
        default: Flip(Saved::slowMotionOff);
    }
    ShowSwitches();
}

void CanvasList::ShowSwitches() {
    using enum Sprites::Switch;
    for (int index = 0; index < std::ssize(IMG_BTN_SwtichList); ++index) {
        IMG_BTN_SwtichList[index]->sprite = Sprites::instance->switchONOFFList[IsOn(Setting{index}) ? On : Off];
    }
}

void CanvasList::StatsTextSetting() {
    using namespace Saved;
    // The order must match the rows of TXT_StatList.
    const std::array stats{highestScore, enemiesKilled, deaths, playerGem, questsCleared};
    for (std::size_t row = 0; row < stats.size(); ++row) TXT_StatList[row]->text = std::to_string(stats[row].Get());
    // Only the first row, the best score, gets the suffix: 1200 reads 1200p.
    TXT_StatList.front()->text += "p";
}

}  // namespace game
