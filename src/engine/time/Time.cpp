#include "engine/time/Time.h"

namespace engine {

void Time::BeginFrame(float realSeconds) {
    ++frameCount_;
    unscaledDelta_ = realSeconds;
    delta_ = realSeconds * Scale();
    realNow_ += unscaledDelta_;
    now_ += delta_;
    if (Scale() > 0) stepDebt_ += realSeconds;
}

bool Time::TakeStep() {
    // Without the slack, frames of exactly one step would now and then take none and then two.
    constexpr double kSlack = 1e-6;
    if (Scale() <= 0 || stepDebt_ < kUnscaledStep - kSlack) return false;
    stepDebt_ -= kUnscaledStep;
    return true;
}

}  // namespace engine
