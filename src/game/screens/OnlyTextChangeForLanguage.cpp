/*
 * Looks the label's text up once, on Awake, and clears its letter spacing in every language but
 * English.
 */
#include "game/screens/OnlyTextChangeForLanguage.h"

#include "engine/ui/Label.h"
#include "game/screens/LanguageData.h"

namespace game {

void OnlyTextChangeForLanguage::Awake() {
    Label& label = *tf->Get<Label>();
    // TXT may return a view of label.text itself, so a separate string is made before the
    // assignment.
    label.text = std::string(LanguageData::TXT(label.text));
    if (LanguageData::DeviceLanguage() != LanguageData::Language::English) label.style.characterSpacing = 0;
}

}  // namespace game
