// Apart from the rest, as Xlib's names would clash with the game's.

#include "WindowWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace bench {
namespace {

// Every few pixels is enough: a picture is never a lone dot.
constexpr int kPixelStride = 4;
// Keeps the low 24 bits, so that anything set above them does not make a black pixel count as
// light.
constexpr unsigned long kColourBits = 0xFFFFFF;

// Searches depth first, since a window manager may put the game's window inside a frame of its
// own. The whole title must match, and a match that is not yet viewable is passed over.
std::optional<Window> FindShown(Display* x, Window under, std::string_view title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, under, &root, &parent, &children, &count)) return std::nullopt;
    // Xlib allocates the list, and this frees it on every way out.
    const std::unique_ptr<Window, int (*)(void*)> owned(children, XFree);
    for (unsigned i = 0; i < count; ++i) {
        char* name = nullptr;
        if (XFetchName(x, children[i], &name) && name) {
            const bool matches = title == name;
            XFree(name);
            XWindowAttributes attributes{};
            if (matches && XGetWindowAttributes(x, children[i], &attributes) && attributes.map_state == IsViewable) {
                return children[i];
            }
        }
        if (const auto found = FindShown(x, children[i], title)) return found;
    }
    return std::nullopt;
}

// Copies the window's picture from the server and stops at the first sampled pixel that is not
// black.
bool HasColour(Display* x, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x, window, &attributes)) return false;
    XImage* image = XGetImage(x, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    bool found = false;
    for (int y = 0; y < image->height && !found; y += kPixelStride) {
        for (int column = 0; column < image->width && !found; column += kPixelStride) {
            found = (XGetPixel(image, column, y) & kColourBits) != 0;
        }
    }
    XDestroyImage(image);
    return found;
}

// A window that goes while it is being looked at is no reason to stop.
int IgnoreErrors(Display* /*x*/, XErrorEvent* /*error*/) {
    return 0;
}

}  // namespace

// Defined here so that Xlib's types stay out of the header.
struct WindowWatch::Connection {
    Display* x = nullptr;
    std::optional<Window> window;
};

WindowWatch::WindowWatch(std::string title) : connection_(std::make_unique<Connection>()), title_(std::move(title)) {
    connection_->x = XOpenDisplay(nullptr);
    if (!connection_->x) throw std::runtime_error("there is no display: run it under Xvfb");
    // Xlib's default handler ends the program on an error. This one replaces it for the whole
    // process, not just for this connection.
    XSetErrorHandler(IgnoreErrors);
}

WindowWatch::~WindowWatch() {
    XCloseDisplay(connection_->x);
}

bool WindowWatch::IsShown() {
    Connection& c = *connection_;
    // Once found, the window is remembered and not searched for again, so later calls stay true
    // even if it closes.
    if (!c.window) c.window = FindShown(c.x, DefaultRootWindow(c.x), title_);
    return c.window.has_value();
}

bool WindowWatch::ShowsLight() {
    // IsShown must come first: it fills in the window that is read after it.
    return IsShown() && HasColour(connection_->x, *connection_->window);
}

}  // namespace bench
