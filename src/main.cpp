/*
 * Turns the command line into options, then sets up the desktop and scenes and runs the game.
 */
#include <cstdlib>
#include <exception>

#include "content/Scenes.h"
#include "game/core/Saved.h"
#include "platform/Desktop.h"
#include "platform/FatalError.h"

// The try spans the whole body, so `desktop` is already destroyed when the handler reports the
// error.
int main(int argc, char** argv) try {
    const auto options = platform::ReadOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;

    platform::Desktop desktop(std::get<platform::Options>(options), game::Saved::Keys());
    content::RegisterScenes();
    engine::Scene::Load(content::kFirstScene);
    desktop.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    platform::ExitWithMessage(error.what());
}
