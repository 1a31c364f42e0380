/*
 * Sends made-up SDL events to a Window on an unseen display and checks what reaches Input, a
 * listening component and DesktopDevice. Each event passes through SDL's queue, is delivered by
 * the window and is followed by one engine step, so the checks after it see the state of that
 * step.
 */
#include "platform/Window.h"

#include <cstdlib>

#include "../engine/EngineTest.h"
#include "platform/DesktopDevice.h"

namespace platform {
namespace {

using engine::Input;
using engine::Vec2;

struct PauseListener : engine::Component {
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

class WindowTest : public engine::EngineTest {
protected:
    static Window OpenUnseen() {
        // Has to run before the Window is made, since SDL reads the variable when its video part
        // starts. The 1 replaces a value that is already set.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return {false, DataFolder() + "/icon.png"};
    }

    void Happen(SDL_Event event) {
        SDL_PushEvent(&event);
        window.DeliverEvents();
        engine.Advance(0.01f);
    }

    DesktopDevice device;
    Window window = OpenUnseen();
};

TEST_F(WindowTest, HandsTheGameThePointerTheBackKeyTheFocusAndTheWishToQuit) {
    const auto& listener = MakeWith<PauseListener>();
    // SDL counts y down from the top and the game up from the bottom, so an event at y 10 is
    // expected at `height - 10`.
    const float height = window.View().Size().y;

    Happen({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    EXPECT_FALSE(Input::PointerPressed());
    Happen(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 10}});
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{30, height - 10}));
    Happen({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 90, .y = 20}});
    EXPECT_EQ(Input::PointerPosition(), (Vec2{90, height - 20}));
    Happen(
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = -50, .y = 20}});
    EXPECT_TRUE(Input::PointerReleased());
    // The release at x -50 is outside the window, and is expected at its edge.
    EXPECT_EQ(Input::PointerPosition(), (Vec2{0, height - 20}));

    // Back counts when the key comes up, so the press alone must not report it.
    Happen({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_FALSE(Input::BackReleased());
    Happen({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(Input::BackReleased());

    Happen({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Happen({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    EXPECT_EQ(listener.heard, (std::vector{true, false}));

    EXPECT_FALSE(device.Quitting());
    Happen({.type = SDL_QUIT});
    EXPECT_TRUE(device.Quitting());
}

}  // namespace
}  // namespace platform
