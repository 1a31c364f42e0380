#pragma once

#include <chrono>

namespace platform {

/// Turns the ragged moments at which frames begin into even steps of time, and keeps the loop from running faster
/// than the display when nothing else holds it back. It reads no clock itself.
class FramePacer {
public:
    using Seconds = std::chrono::duration<double>;

    FramePacer(Seconds now, int refreshRate) : frameBegan_(now), due_(now) { SetRefreshRate(refreshRate); }

    /// In hertz. 0, which some displays report, counts as 60.
    void SetRefreshRate(int refreshRate);

    /// How much time the game is to let pass in the frame that begins now.
    Seconds BeginFrame(Seconds now);

    /// How long to sleep, now that the frame is shown. Nothing, when showing it waited for the display.
    Seconds Rest(Seconds now);

private:
    Seconds period_{};
    Seconds frameBegan_;
    Seconds due_;
    /// Real time that the game has not been given yet, or was given early.
    Seconds owed_{};
};

}  // namespace platform
