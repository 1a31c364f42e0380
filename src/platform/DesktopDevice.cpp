#include "platform/DesktopDevice.h"

#include <SDL_video.h>

#include <fmt/core.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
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

// The machine's own id is never passed on as it is: whoever sees the game's id learns nothing about the machine.
std::string DesktopDevice::UniqueId() const {
    std::string machine;
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (std::ifstream(file) >> machine) break;
    }
    if (machine.empty()) return "unknown";
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char c : "kolvarin:" + machine) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return fmt::format("{:016x}", hash);
}

void DesktopDevice::KeepDisplayAwake() {
    SDL_DisableScreenSaver();
}

}  // namespace platform
