#include "game/services/ServicesNotice.h"

#include <fmt/core.h>

#include "engine/ui/Utf8.h"
#include "game/screens/CanvasList.h"
#include "game/screens/LanguageData.h"
#include "game/services/Reachability.h"

namespace game {
namespace {

using Fault = GameServices::Fault;

/// Room on the title for a name, which may be of any length when it is no proper name at all.
constexpr std::size_t kLongestShownName = 24;
constexpr std::size_t kWhole = std::string::npos;
constexpr float kPlatePadding = 36;

// {0} is the name or the file at fault. The translations may place it anywhere.
constexpr std::string_view kSettings = "The game's services are off until settings.toml is mended.";
constexpr std::string_view kAccount =
    "The game's services are off, as \"{0}\" cannot name an account: set account in settings.toml to at most 64 "
    "letters, without commas.";
constexpr std::string_view kUnreachable =
    "The game's services are off, as {0} cannot be opened: name another services_folder in settings.toml.";
constexpr std::string_view kReadOnly =
    "{0} is read-only, so progress stays on this machine: make it writable, or name another services_folder in "
    "settings.toml.";
constexpr std::string_view kDiskFull =
    "The disk of {0} is full, so progress stays on this machine: make room on it, or name another services_folder in "
    "settings.toml.";
constexpr std::string_view kDamaged =
    "The game's services are off, as {0} is damaged: move it away, and the game makes a new one.";
constexpr std::string_view kForeign =
    "The game's services are off, as {0} is not the game's own: move it away, or name another services_folder in "
    "settings.toml.";
constexpr std::string_view kTooSlow =
    "{0} took too long to answer, so the game's services gave up on it: move it away, or name another "
    "services_folder in settings.toml.";
constexpr std::string_view kSignInWaits = "A sign-in to the game's services failed: open the leaderboard to try again.";
// {0} is the account signed in now, {1} the one before, {2} the copy of his progress.
constexpr std::string_view kAccountChanged =
    "Signed in as \"{0}\" in place of \"{1}\": the progress of \"{1}\" is kept in {2}.";
constexpr std::string_view kNotKept =
    "\"{0}\" is not signed in, as the progress of \"{1}\" could not be kept aside: make room beside the save, and "
    "start the game again.";

/// As it can be shown: control characters as "?", and a name cut short after `longest` letters.
std::string Shown(std::string_view text, std::size_t longest) {
    std::string shown;
    std::size_t letters = 0;
    for (const char byte : text) {
        if (engine::BeginsACharacter(byte) && letters++ == longest) return shown + "...";
        shown += engine::IsControl(byte) ? '?' : byte;
    }
    return shown;
}

template <class... Values>
std::string Translated(std::string_view english, const Values&... values) {
    return fmt::format(fmt::runtime(LanguageData::TXT(english)), values...);
}

/// What the player is told of a problem that the services found, if anything.
std::string SentenceFor(const GameServices::Problem& problem, bool signedIn) {
    const std::string file = Shown(problem.where, kWhole);
    switch (problem.fault) {
        case Fault::Nowhere:
        case Fault::Offline: return "";
        case Fault::Settings: return Translated(kSettings);
        case Fault::Account: return Translated(kAccount, Shown(problem.where, kLongestShownName));
        case Fault::Unreachable: return Translated(kUnreachable, file);
        case Fault::ReadOnly: return Translated(kReadOnly, file);
        case Fault::DiskFull: return Translated(kDiskFull, file);
        case Fault::Damaged: return Translated(kDamaged, file);
        case Fault::Foreign: return Translated(kForeign, file);
        case Fault::TooSlow: return Translated(kTooSlow, file);
        // Once signed in, another machine writing the file for a moment is no news: the next write goes through.
        case Fault::Busy: return signedIn ? "" : Translated(kSignInWaits);
    }
    return "";
}

}  // namespace

void ServicesNotice::SayTheSignInWaits() {
    Say(Translated(kSignInWaits));
}

void ServicesNotice::SayTheAccountChanged(const std::string& now, const std::string& before, const std::string& kept) {
    Say(Translated(kAccountChanged, Shown(now, kLongestShownName), Shown(before, kLongestShownName),
                   Shown(kept, kWhole)));
}

void ServicesNotice::SayTheProgressIsNotKept(const std::string& now, const std::string& before) {
    Say(Translated(kNotKept, Shown(now, kLongestShownName), Shown(before, kLongestShownName)));
}

void ServicesNotice::Say(std::string sentence) {
    news_ = std::move(sentence);
    Refresh();
}

bool ServicesNotice::IsDue() {
    const GameServices& services = *GameServices::instance;
    const std::optional<GameServices::Problem>& problem = services.LatestProblem();
    const std::string found = problem ? SentenceFor(*problem, services.IsSignedIn()) : "";
    TXT_Notice->text = found.empty() ? news_ : found;
    TF_Plate->size.y = TXT_Notice->TextSize().y + kPlatePadding;
    // Offline, the title says so in its own words.
    return !TXT_Notice->text.empty() && InternetReachable();
}

void ServicesNotice::Refresh() {
    const bool due = IsDue();
    CanvasList& hub = *CanvasList::instance;
    if (hub.Prop(TitleProp::Always).ActiveSelf()) hub.Prop(TitleProp::ServicesNotice).SetActive(due);
}

}  // namespace game
