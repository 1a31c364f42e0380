#include "platform/DesktopDevice.h"

#include <SDL_video.h>

#include <cstdlib>
#include <ctime>
#include <utility>

namespace platform {

std::string LanguageOfLocale(std::string_view locale) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"de", "German"}, {"es", "Spanish"},    {"fr", "French"},  {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"},
    };
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    for (const auto& [known, name] : kNames) {
        if (code == known) return std::string(name);
    }
    return "English";
}

// The variables are read directly, so that a language works even where its locale was never generated.
std::string DesktopDevice::SystemLanguage() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return LanguageOfLocale(locale);
    }
    return "English";
}

std::int64_t DesktopDevice::SecondsSince1970() const {
    return std::time(nullptr);
}

void DesktopDevice::KeepDisplayAwake() {
    SDL_DisableScreenSaver();
}

}  // namespace platform
