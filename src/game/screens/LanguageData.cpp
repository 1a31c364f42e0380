/*
 * Chooses the language once, in the constructor, and for Korean and Japanese fills a table keyed
 * by the English text. TXT looks texts up there, and takes an empty table as the sign to show the
 * English.
 */
#include "game/screens/LanguageData.h"

#include "engine/data/Assets.h"
#include "engine/draw/Stage.h"
#include "engine/system/Device.h"
#include "engine/ui/Font.h"

namespace game {

LanguageData::LanguageData() {
    const std::string name = Device::instance->SystemLanguage();
    if (name == "English") {
        language_ = Language::English;
    } else if (name == "Korean") {
        language_ = Language::Korean;
        Load("text/korean.toml");
        ForeseeLetters(Font::Korean);
    } else if (name == "Japanese") {
        language_ = Language::Japanese;
        Load("text/japanese.toml");
        ForeseeLetters(Font::Japanese);
    }
}

void LanguageData::Load(const std::string& file) {
    // The table keeps views, so the characters behind them must live as long as it does. Of two
    // rows with the same key, the first stays.
    for (const Data& row : Assets::Table(file).Items()) table_.emplace(row.Key(), row.Text());
}

void LanguageData::ForeseeLetters(Font font) const {
    Stage::Foresee(this, {LettersOf(font)});
}

std::string_view LanguageData::TXT(std::string_view english) {
    const auto& table = instance->table_;
    if (table.empty()) return english;
    const auto row = table.find(english);
    return row == table.end() ? std::string_view() : row->second;
}

}  // namespace game
