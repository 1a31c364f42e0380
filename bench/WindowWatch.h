#pragma once

#include <memory>
#include <string>

namespace bench {

/// Looks at the X display from outside, as a player would: what a window of some title shows.
class WindowWatch {
public:
    /// Throws when there is no display.
    explicit WindowWatch(std::string title);
    ~WindowWatch();

    /// Whether the window is on the screen. The game shows it just before its first frame.
    bool IsShown();
    /// Whether the window is shown with anything but black in it.
    bool ShowsLight();

private:
    struct Connection;

    std::unique_ptr<Connection> connection_;
    std::string title_;
};

}  // namespace bench
