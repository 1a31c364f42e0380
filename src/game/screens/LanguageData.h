#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/Font.h"
#include "game/Game.h"

namespace game {

/// Shows the game in the device's language. Texts are written in English, and that text is the key of its translation.
/// A scene adds this before anything that shows a text.
class LanguageData : public Component, public Singleton<LanguageData> {
public:
    enum class Language { English, Korean, Japanese, Other };

    LanguageData();

    /// In Korean and Japanese, a text that is not a key gives no text. In any other language it returns `english`
    /// itself, so the result must not outlive the argument.
    static std::string_view TXT(std::string_view english);

    static Language DeviceLanguage() { return instance->language_; }

private:
    void Load(const std::string& file);
    /// Every text on the title will need them, after its second of darkness.
    void ForeseeLetters(Font font) const;

    Language language_ = Language::Other;
    std::unordered_map<std::string_view, std::string_view> table_;
};

}  // namespace game
