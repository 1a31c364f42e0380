#pragma once

#include <vector>

#include "game/Game.h"

namespace game {

/// Logs how long ten million small allocations take, twice over. It stalls the frame, so no scene holds it.
class SpeedTest : public Component {
public:
    void Start() override { StartRoutine(IE_Measure()); }

private:
    Routine IE_Measure();
    long MillisecondsOfOneRun();

    std::vector<float> a_;
};

}  // namespace game
