/*
 * Reads a script line by line, looks up its first word in `kCommands` and hands the rest to that
 * command's function. Each function takes its arguments from the shared `Words` in the order they
 * are written, and `Run` then checks that none are left. The table also says how far the game must
 * have come before a command may run, and supplies the help text. The bot lives in `RunScript`, so
 * it outlasts single lines. Failures travel as exceptions, which gain the line's number and text
 * on the way out.
 */
#include "drive/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <istream>
#include <ostream>

#include "content/DevelopmentAids.h"
#include "drive/Campaign.h"
#include "drive/Monkey.h"
#include "drive/Report.h"
#include "drive/Shortcuts.h"
#include "drive/Soak.h"
#include "drive/Strip.h"
#include "drive/Words.h"
#include "drive/bot/Bot.h"
#include "game/core/data/Counts.h"

namespace drive {
namespace {

constexpr int kMostFrames = 400;
constexpr int kMostPixels = 8192;

/// What a command works with.
struct Line {
    // The session, the output and the bot are references, so what a command does to them lasts,
    // while the words belong to this line alone.
    Session& session;
    Words words;
    std::ostream& out;
    /// The player of the script's `bot` lines, who plays on from one line to the next.
    std::optional<Bot>& bot;
};

// Reads an optional last word. Nothing there means quick, and any other word is an error.
Reflexes ReadReflexes(Words& words) {
    if (words.AtEnd() || words.Accept("quick")) return Reflexes::Quick;
    if (words.Accept("ordinary")) return Reflexes::Ordinary;
    throw DriveError("the player is either quick or ordinary");
}

// Another kind of player starts afresh.
void PlayTheBot(Line& line) {
    const double seconds = line.words.Seconds();
    const Reflexes reflexes = ReadReflexes(line.words);
    // A bot of the same kind is kept with whatever it remembers. `bot 5` and then `bot 5 ordinary`
    // makes a second bot, as the first was quick.
    if (!line.bot || line.bot->Kind() != reflexes) line.bot.emplace(line.session, reflexes);
    line.bot->Play(seconds);
}

void PlayTheCampaign(Line& line) {
    // Read like seconds but passed on unscaled, so 2 means two hours.
    const double hours = line.words.Seconds();
    RunCampaign(line.session, hours, ReadReflexes(line.words), line.out);
}

void Set(Line& line) {
    const std::string key = line.words.Text();
    engine::Store::instance->Set(key, line.words.StoreValue());
    engine::Store::instance->Flush();
}

void Swipe(Line& line) {
    // Both points are read into locals first, because C++ leaves open the order in which a call's
    // arguments are evaluated.
    const Vec2 from = line.words.Point();
    const Vec2 to = line.words.Point();
    line.session.Swipe(from, to, line.words.AtEnd() ? Session::kSwipeSeconds : line.words.Seconds());
}

void Spawn(Line& line) {
    const auto kind = static_cast<game::Kind>(line.words.Int(0, game::kKindCount - 1));
    const Vec2 position = line.words.Point();
    std::vector<float> values;
    while (!line.words.AtEnd()) values.push_back(line.words.Number());
    // The qualifier is needed: a bare `Spawn` would find the command function above, which takes a
    // `Line`.
    drive::Spawn(kind, position, values);
}

void Immortal(Line& line) {
    const bool on = line.words.Accept("on");
    if (!on && !line.words.Accept("off")) throw DriveError("it is either on or off");
    SetImmortal(on);
}

void Aid(Line& line) {
    using enum content::Aid;
    for (const auto& [word, aid] : {std::pair{"log", Log}, {"id", DeviceId}, {"speed", SpeedTest}}) {
        if (line.words.Accept(word)) return content::AddDevelopmentAid(aid);
    }
    throw DriveError("it is one of log, id and speed");
}

// Gives back a function rather than a rectangle, so that a crop around the hero is worked out anew
// whenever it is called. That one refers to the session and must not outlive it.
Crop ReadCrop(Line& line) {
    Words& words = line.words;
    const Session& session = line.session;
    SDL_Rect area{0, 0, session.Settings().width, session.Settings().height};
    if (words.Accept("hero")) {
        // With a play area 1280 wide and no sizes given, this makes 1280 * 3 / 10 = 384 by 384 * 3
        // / 4 = 288. If only a width is given, the height still follows from it.
        area.w = words.AtEnd() ? session.View().Area().w * 3 / 10 : words.Int(1, kMostPixels);
        area.h = words.AtEnd() ? area.w * 3 / 4 : words.Int(1, kMostPixels);
        return [area, &session] {
            const Vec2 centre = session.PixelOf(HeroCentre());
            // Three fifths of the height lie above the hero's centre: of 288 pixels, 172 above and
            // 116 below.
            return SDL_Rect{static_cast<int>(centre.x) - area.w / 2, static_cast<int>(centre.y) - area.h * 3 / 5,
                            area.w, area.h};
        };
    }
    if (!words.AtEnd()) {
        // Braces evaluate from left to right, which keeps X Y W H in order and lets the old width
        // and height bound the corner before they are replaced.
        area = {words.Int(0, area.w), words.Int(0, area.h), words.Int(1, kMostPixels), words.Int(1, kMostPixels)};
    }
    return [area] { return area; };
}

void Strip(Line& line) {
    const std::string file = line.words.Text();
    const int count = line.words.Int(1, kMostFrames);
    const double seconds = line.words.Seconds();
    // The crop is what remains on the line, so the file, count and seconds must have been read by
    // now.
    TakeStrip(line.session, count, seconds, ReadCrop(line)).SaveAsPng(file);
}

// What must have happened before a command: nothing, a started session, or the title reached with
// the main scene still up.
enum class Needs { Nothing, Start, Title };

// `takes` and `does` serve only the help text. What a command really accepts is decided by `run`,
// so the two must be changed together.
struct Command {
    std::string_view name;
    std::string_view takes;
    std::string_view does;
    Needs needs;
    void (*run)(Line&);
};

// The help lists the commands in this order. Lambdas here cannot capture, as they become plain
// function pointers.
constexpr Command kCommands[] = {
    {"set", "KEY VALUE", "Write the store", Needs::Nothing, Set},
    {"launch", "", "Start the game and run until the title", Needs::Nothing, [](Line& line) { line.session.Launch(); }},
    {"start", "", "Start the game, and stay at its intro", Needs::Nothing, [](Line& line) { line.session.Start(); }},
    {"wait", "SECONDS", "Let real time pass", Needs::Start,
     [](Line& line) { line.session.Wait(line.words.Seconds()); }},
    {"tap", "X Y", "In pixels from the top left", Needs::Start,
     [](Line& line) { line.session.Tap(line.words.Point()); }},
    {"swipe", "X1 Y1 X2 Y2 [SECONDS]", "Drag in a straight line", Needs::Start, Swipe},
    {"back", "", "Press the back key", Needs::Start, [](Line& line) { line.session.Back(); }},
    {"press", "NAME", "Tap a control, unless it is hidden or covered", Needs::Start,
     [](Line& line) { line.session.Press(line.words.Text()); }},
    {"area", "N", "Play an area, skipping the menus", Needs::Title,
     [](Line& line) { StartArea(line.words.Int(1, game::kAreaCount)); }},
    {"boss", "100|101|102|103|200", "Fight a challenge boss or the next gem boss", Needs::Title,
     [](Line& line) { StartBoss(line.words.Int(100, 200)); }},
    {"spawn", "KIND X Y [VALUES...]", "Spawn a pooled object at a point of the stage", Needs::Title, Spawn},
    {"immortal", "on|off", "The hero is hit as usual but cannot die", Needs::Title, Immortal},
    {"aid", "log|id|speed", "Put up the on-screen log, the device's id or the speed test", Needs::Title, Aid},
    {"bot", "SECONDS [quick|ordinary]", "Play by touches, like a fair player, quick unless told", Needs::Title,
     PlayTheBot},
    {"campaign", "HOURS [quick|ordinary]", "Play on by touches alone, menus too, and print each milestone",
     Needs::Title, PlayTheCampaign},
    {"idle", "SCORE", "In a game, play up to a score, then touch nothing and tell how long the hero lives",
     Needs::Title, [](Line& line) { RunIdleTrial(line.session, line.words.Int(0, 1'000'000'000), line.out); }},
    {"monkey", "SECONDS", "Tap, drag and press back at random", Needs::Start,
     [](Line& line) { RunMonkey(line.session, line.words.Seconds()); }},
    {"soak", "SECONDS", "Play on with the bot and the monkey in turns, and print each fault", Needs::Title,
     [](Line& line) {
         // Turns the faults found into an error, which ends the script.
         if (!RunSoak(line.session, line.words.Seconds(), line.out)) throw DriveError("the game has faults");
     }},
    {"shot", "FILE.png", "Take a screenshot", Needs::Start,
     [](Line& line) { line.session.Photograph().SaveAsPng(line.words.Text()); }},
    {"strip", "FILE.png COUNT SECONDS [X Y W H | hero [W H]]", "Put frames, that far apart, on one sheet", Needs::Start,
     Strip},
    {"report", "", "Print the game's state as one line of JSON", Needs::Title,
     [](Line& line) { line.out << Report() << std::endl; }},
};

void Run(Line line) {
    if (line.words.AtEnd()) return;
    const auto* command = std::ranges::find(kCommands, line.words.Text(), &Command::name);
    if (command == std::end(kCommands)) throw DriveError("there is no such command");
    // Once the game has asked to quit, no further command runs, not even `report`. `RunMonkey`
    // clears the flag for that reason when it ends.
    if (line.session.Device().quitAsked) throw DriveError("the game has quit");
    if ((command->needs == Needs::Start && !line.session.Started()) ||
        (command->needs == Needs::Title && !line.session.ReachedTitle())) {
        throw DriveError("the game must be launched first");
    }
    command->run(line);
    // Only the command knows how many words it takes, so a surplus word is reported after the
    // command has already been carried out.
    line.words.ExpectEnd();
}

}  // namespace

void RunScript(Session& session, std::istream& script, std::ostream& out) {
    std::optional<Bot> bot;
    int number = 1;
    for (std::string text; std::getline(script, text); ++number) {
        try {
            Run({session, Words(text), out, bot});
        } catch (const std::exception& error) {
            throw DriveError(fmt::format("line {} ({}): {}", number, text, error.what()));
        }
    }
}

std::string DescribeCommands() {
    std::string text = "Commands, one a line. # begins a comment.\n";
    for (const Command& command : kCommands) {
        // Pads to 53 columns so that the descriptions line up. The longest entry, `strip`, takes
        // 51, and a longer one than 53 would push its description out of line.
        text += fmt::format("  {:<53}{}\n", fmt::format("{} {}", command.name, command.takes), command.does);
    }
    return text;
}

}  // namespace drive
