#include "platform/DesktopDevice.h"

#include <SDL_clipboard.h>
#include <SDL_misc.h>
#include <SDL_video.h>

#include <fmt/core.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <utility>

#include "engine/system/Log.h"
#include "platform/WebLink.h"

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

void DesktopDevice::CopyText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) engine::Log::Info("The text could not be copied: {}", SDL_GetError());
}

// SDL hands the link to the desktop's opener as a single argument, with no shell in between. The opener would run a
// program or show a file for some schemes, so only pages on the web go to it.
bool DesktopDevice::OpenLink(const std::string& link) {
    if (!IsWebLink(link)) {
        engine::Log::Info("Not opened, as it is not a page on the web: {}", link);
        return false;
    }
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    engine::Log::Info("The link {} could not be opened: {}", link, SDL_GetError());
    return false;
}

}  // namespace platform
