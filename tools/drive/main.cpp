/*
 * Turns the command line into session settings, then plays the named script in one session and
 * writes its output to standard output. Options are bound straight to the settings, except the
 * size, which is copied in after parsing. An exception that reaches main becomes one line on
 * standard error and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/Script.h"

namespace {

// The script is opened before the session is built, so a bad name fails without starting a game.
void RunScriptFile(const drive::SessionSettings& settings, const std::string& name) {
    std::ifstream file;
    if (name != "-") {
        file.open(name);
        // On some platforms a directory opens as a stream without error, hence the second test.
        if (!file || std::filesystem::is_directory(name)) throw drive::DriveError(name + " cannot be read");
    }
    drive::Session session(settings);
    drive::RunScript(session, name == "-" ? std::cin : file, std::cout);
}

}  // namespace

int main(int argc, char** argv) try {
    drive::SessionSettings settings;
    // Starts from the default settings, so leaving out --size keeps them; 800x600 is split at the
    // x into 800 and 600.
    std::vector<int> size{settings.width, settings.height};
    std::string script;

    CLI::App app("Plays Kolvarin The Zorrin from a script, with no window and no sound, as fast as it can.");
    app.footer(drive::DescribeCommands());
    app.add_option("--seed", settings.seed, "The same seed and script always give the same game");
    app.add_option("--save-dir", settings.saveFolder,
                   "Keep the save here, instead of throwing it away, and date it by the machine's clock")
        ->type_name("DIR");
    app.add_option("--lang", settings.language, "The device's language")
        ->check(CLI::IsMember({"English", "Korean", "Japanese", "French"}));
    app.add_option("--size", size, "Of the screen, in pixels")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(16, 8192));
    app.add_option("--fps", settings.framesPerSecond, "Frames a second")->check(CLI::Range(10, 1000));
    app.add_option("SCRIPT", script, "A file of commands, or - for standard input")->required();
    // Returns from main by itself on --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    // The real game may go on with the save, and would wait for the dates that a virtual calendar wrote in it.
    if (settings.saveFolder) settings.calendar = drive::Calendar::Machine;
    settings.width = size[0];
    settings.height = size[1];
    RunScriptFile(settings, script);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kolvarin-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
