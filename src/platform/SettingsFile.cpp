#include "platform/SettingsFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/data/Data.h"
#include "engine/system/Log.h"
#include "platform/Descriptor.h"
#include "platform/FileKind.h"
#include "platform/WebLink.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Data;
using engine::ServiceSettings;

constexpr const char* kFileName = "settings.toml";
constexpr const char* kServicesFolderName = "services";
constexpr const char* kNobody = "player";
/// Far beyond any settings. Anything longer is not a settings file, such as a link to a device that never ends.
constexpr std::size_t kLargestFile = 256 * 1024;

std::string LoginName() {
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && *found->pw_name) {
        return found->pw_name;
    }
    for (const char* variable : {"USER", "LOGNAME"}) {
        const char* name = std::getenv(variable);
        if (name && *name) return name;
    }
    return kNobody;
}

/// A folder as the player would write it: "~" is the home folder and "~/..." is from there, anything else is from
/// the save folder.
fs::path FolderFrom(const Data& entry, const fs::path& saveFolder) {
    const std::string& written = entry.Text();
    if (written.empty()) entry.Fail("is no folder");
    const bool fromHome = written == "~" || written.starts_with("~/");
    if (!fromHome) return saveFolder / written;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        entry.Fail("begins at the home folder, but HOME is not set: set it, or name a folder without \"~\"");
    }
    return written == "~" ? fs::path(home) : fs::path(home) / written.substr(2);
}

std::vector<std::string> Texts(const Data& list) {
    if (!list.IsList()) list.Fail("is not a list of texts, like [\"one\", \"two\"]");
    std::vector<std::string> texts;
    for (const Data& item : list.Items()) texts.push_back(item.Text());
    return texts;
}

void ReadText(const Data& table, std::string_view key, std::string& value) {
    if (const Data* entry = table.Find(key)) value = entry->Text();
}

/// The game hands a link on to the machine's opener and to the clipboard, so it must be a plain page on the web.
void ReadLink(const Data& table, std::string_view key, std::string& link) {
    const Data* entry = table.Find(key);
    if (!entry) return;
    if (!entry->Text().empty() && !IsWebLink(entry->Text())) {
        entry->Fail(
            "is not a page on the web: write \"https://\" or \"http://\" and the address in Latin letters, digits"
            " and signs, without spaces, with a name in other letters in its punycode form, which begins with "
            "\"xn--\"");
    }
    link = entry->Text();
}

void ReadAds(const Data& ads, ServiceSettings& settings) {
    ads.AllowOnly({"interstitials", "rewarded_videos", "app", "interstitial_unit", "rewarded_unit", "test_devices",
                   "test_app", "test_interstitial_unit", "test_rewarded_unit"});
    settings.interstitials = ads.BoolOr("interstitials", settings.interstitials);
    settings.rewardedVideos = ads.BoolOr("rewarded_videos", settings.rewardedVideos);
    ReadText(ads, "app", settings.adsApp);
    ReadText(ads, "interstitial_unit", settings.interstitialUnit);
    ReadText(ads, "rewarded_unit", settings.rewardedUnit);
    ReadText(ads, "test_app", settings.testAdsApp);
    ReadText(ads, "test_interstitial_unit", settings.testInterstitialUnit);
    ReadText(ads, "test_rewarded_unit", settings.testRewardedUnit);
    if (const Data* devices = ads.Find("test_devices")) settings.testDevices = Texts(*devices);
}

/// Throws `AssetError`, whose message names the line, at the first value that cannot be used.
void ReadFile(const Data& file, const fs::path& saveFolder, ServiceSettings& settings) {
    file.AllowOnly(
        {"offline", "account", "services_folder", "leaderboard", "achievements", "share_link", "store_link", "ads"});
    settings.offline = file.BoolOr("offline", settings.offline);
    ReadText(file, "account", settings.account);
    if (const Data* folder = file.Find("services_folder"))
        settings.servicesFolder = FolderFrom(*folder, saveFolder).string();
    ReadText(file, "leaderboard", settings.leaderboard);
    if (const Data* achievements = file.Find("achievements")) settings.achievements = Texts(*achievements);
    ReadLink(file, "share_link", settings.shareLink);
    ReadLink(file, "store_link", settings.storeLink);
    if (const Data* ads = file.Find("ads")) {
        if (!ads->IsTable()) ads->Fail("is not a table: write it as [ads] with its settings below");
        ReadAds(*ads, settings);
    }
}

/// The whole text of the file. Throws `AssetError`, which names the file, when it cannot be read.
std::string ReadWhole(const fs::path& file) {
    const auto fail = [&](std::string_view problem) {
        throw engine::AssetError(fmt::format("{} {}", file.string(), problem));
    };
    // Looked at before it is opened, as opening a pipe or a device may itself wait or do something.
    if (const auto kind = NotAFile(file)) fail(fmt::format("is {} and not a file", *kind));
    const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!descriptor.IsOpen()) fail(fmt::format("cannot be read ({})", std::strerror(errno)));
    // It may have been swapped since it was looked at.
    if (const auto kind = NotAFile(descriptor.Get())) fail(fmt::format("is {} and not a file", *kind));

    std::string text(kLargestFile + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = read(descriptor.Get(), text.data() + size, text.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(fmt::format("cannot be read ({})", std::strerror(errno)));
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > kLargestFile) fail(fmt::format("is larger than any settings file, over {} KB", kLargestFile / 1024));
    text.resize(size);
    return text;
}

ServiceSettings Defaults(const std::optional<fs::path>& saveFolder) {
    ServiceSettings defaults;
    defaults.account = LoginName();
    if (saveFolder) defaults.servicesFolder = (*saveFolder / kServicesFolderName).string();
    return defaults;
}

}  // namespace

SettingsRead ReadSettings(const std::optional<fs::path>& saveFolder) {
    SettingsRead read{.values = Defaults(saveFolder)};
    if (!saveFolder) return read;

    const fs::path file = *saveFolder / kFileName;
    if (!IsTaken(file)) return read;

    try {
        ServiceSettings values = read.values;
        ReadFile(Data::Parse(ReadWhole(file), file.string()), *saveFolder, values);
        if (values.account.empty()) values.account = read.values.account;
        read.values = std::move(values);
    } catch (const engine::AssetError& error) {
        // The account that the file named is unknown now. Signing in as the login instead would count as a change
        // of account and wipe this save's progress, so the services wait until the file is mended.
        read.values.servicesFolder.clear();
        read.problem = fmt::format(
            "{}. The game goes on with the default settings, and without its services until the file is mended.",
            error.what());
        engine::Log::Write(engine::Log::Level::Error, *read.problem);
    }
    return read;
}

}  // namespace platform
