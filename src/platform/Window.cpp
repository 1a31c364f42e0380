/*
 * Owns the on-screen display and turns SDL's events into input, pauses and quitting for the
 * engine. Construction fits the window to its desktop and fills the screen if asked; after that
 * DeliverEvents does the work, emptying SDL's queue and then passing the current size on. The
 * engine's Input, Scene, Screen and Device are reached through their instances, which must exist
 * before events are delivered.
 */
#include "platform/Window.h"

#include <SDL_hints.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "engine/system/Input.h"

namespace platform {
namespace {

using engine::Input;
using engine::Vec2;

constexpr int kUsualWidth = 1280;
constexpr int kSmallestWidth = 480;

constexpr int HeightFor(int width) {
    return width * 9 / 16;
}

// Without a window manager nobody answers the request, so the window first takes the screen's place itself.
void FillScreen(SDL_Window* window) {
    SDL_Rect screen{};
    // If the bounds cannot be read, the window keeps its size and only the request below is made.
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
        SDL_SetWindowSize(window, screen.w, screen.h);
        SDL_SetWindowPosition(window, screen.x, screen.y);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

Window::Window(bool fullscreen, const std::filesystem::path& icon)
    : display_(Display::Kind::OnScreen, kUsualWidth, HeightFor(kUsualWidth)) {
    // The click that brings the window back may as well press what it lands on.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Nothing is typed, and an input method would keep Escape for itself.
    SDL_StopTextInput();

    SDL_Surface* picture = IMG_Load(icon.c_str());
    CheckSdl(picture != nullptr, icon.string());
    SDL_SetWindowIcon(display_.Window(), picture);
    // SDL keeps its own copy of the icon, so the picture can go.
    SDL_FreeSurface(picture);

    FitToDesktop();
    if (fullscreen) FillScreen(display_.Window());
    // Later readings come only with window events, so the first is taken here.
    ReadRefreshRate();
}

// Where the desktop counts real pixels, the usual size would be a postage stamp on a dense display.
void Window::FitToDesktop() {
    SDL_Window* window = display_.Window();
    SDL_SetWindowMinimumSize(window, kSmallestWidth, HeightFor(kSmallestWidth));
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) != 0) return;

    const int widest = PlayView(desktop.w, desktop.h).Area().w;
    // Two thirds of the widest fit, but no less than usual unless the desktop is smaller: a widest
    // of 3840 gives 2560, 1920 gives 1280, and 1024 gives 1024.
    const int width = std::min(std::max(kUsualWidth, widest * 2 / 3), widest);
    if (width == kUsualWidth) return;
    SDL_SetWindowSize(window, width, HeightFor(width));
    // The usable area may start away from the origin, beside a panel or on a second display, so
    // its corner is added to the centring margin.
    SDL_SetWindowPosition(window, desktop.x + (desktop.w - width) / 2, desktop.y + (desktop.h - HeightFor(width)) / 2);
}

void Window::Show() {
    SDL_ShowWindow(display_.Window());
}

void Window::Hide() {
    SDL_HideWindow(display_.Window());
}

PlayView Window::View() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(display_.Window(), &width, &height);
    return {width, height};
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(display_.Window()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::ReadRefreshRate() {
    // Zeroed, so that a failed query leaves the rate at 0, meaning unknown.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(display_.Window()), &mode);
    refreshRate_ = mode.refresh_rate;
}

void Window::DeliverEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Deliver(event);
    // Done on each call rather than on a resize event, so a change of size is picked up however it
    // came about.
    engine::Screen::instance->Resize(View().Size());
}

// The first finger on a touch screen arrives as the mouse, and any others are ignored.
void Window::Deliver(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::instance->Push(event.button.state == SDL_PRESSED ? Input::Event::Press : Input::Event::Release,
                                  PointInView(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, so the engine sees drags but no
            // hovering.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) break;
            Input::instance->Push(Input::Event::Move, PointInView(event.motion.x, event.motion.y));
            break;
        case SDL_KEYUP:
            // Sent on release, because a held key repeats its press and would go back several
            // times.
            if (event.key.keysym.sym == SDLK_ESCAPE) Input::instance->Push(Input::Event::Back);
            break;
        case SDL_WINDOWEVENT: DeliverWindowEvent(event.window); break;
        case SDL_QUIT: engine::Device::instance->Quit(); break;
        default: break;
    }
}

void Window::DeliverWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: engine::Scene::instance->TellPause(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine::Scene::instance->TellPause(false); break;
        // The window may now be on another display, with another rate.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: ReadRefreshRate(); break;
        default: break;
    }
}

Vec2 Window::PointInView(int x, int y) const {
    int desktopWidth = 0;
    int pixelWidth = 0;
    SDL_GetWindowSize(display_.Window(), &desktopWidth, nullptr);
    SDL_GetWindowSizeInPixels(display_.Window(), &pixelWidth, nullptr);
    // Mouse events count in window units, but the view in pixels. A window 1280 wide with 2560
    // pixels has density 2, so a click at (100, 50) becomes (200, 100). The lower bound of 1
    // avoids dividing by zero.
    const float density = static_cast<float>(pixelWidth) / static_cast<float>(std::max(1, desktopWidth));
    return View().FromSurface(Vec2{static_cast<float>(x), static_cast<float>(y)} * density);
}

}  // namespace platform
