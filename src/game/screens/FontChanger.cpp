/*
 * Swaps the font for Korean and Japanese devices only; others keep the one in the label's style.
 * The object must have a Label.
 */
#include "game/screens/FontChanger.h"

#include "engine/ui/Label.h"
#include "game/screens/LanguageData.h"

namespace game {

void FontChanger::Awake() {
    Font& font = tf->Get<Label>()->style.font;
    if (LanguageData::DeviceLanguage() == LanguageData::Language::Korean) font = Font::Korean;
    if (LanguageData::DeviceLanguage() == LanguageData::Language::Japanese) font = Font::Japanese;
}

}  // namespace game
