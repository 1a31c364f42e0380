/*
 * Declares the command line to CLI11, which writes what it parses straight into the options.
 */
#include "platform/Options.h"

#include <CLI/CLI.hpp>

namespace platform {

std::variant<Options, int> ReadOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Kolvarin The Zorrin: click to leap, click an enemy to strike, drag to swipe. Escape goes back.",
                 "kolvarin");
    app.set_version_flag("--version", "Kolvarin The Zorrin " KOLVARIN_VERSION);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--save-dir", options.saveFolder, "Keep the save here instead of in $XDG_DATA_HOME/kolvarin")
        ->type_name("DIR");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& stop) {
        // Help and version requests are thrown too, not only mistakes. `exit` prints what belongs
        // to each and gives its code, zero for those two.
        return app.exit(stop);
    }
    return options;
}

}  // namespace platform
