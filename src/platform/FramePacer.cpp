#include "platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kUsualRate = 60;

// A frame this close to a whole number of refreshes, as a share of one, was on show for exactly that many.
constexpr double kJitter = 0.25;

// The share of the owed time paid in each frame: too little to be seen, and enough to keep up with the wall clock.
constexpr double kRepayment = 0.02;

// Displays round their rate, so the limit is a little above it and never fights with vsync.
constexpr double kShortestFrame = 0.98;

}  // namespace

void FramePacer::SetRefreshRate(int refreshRate) {
    period_ = Seconds(1.0 / (refreshRate > 0 ? refreshRate : kUsualRate));
}

FramePacer::Seconds FramePacer::BeginFrame(Seconds now) {
    const Seconds measured = now - frameBegan_;
    frameBegan_ = now;

    const double refreshes = measured / period_;
    const double whole = std::max(1.0, std::round(refreshes));
    const Seconds even = std::abs(refreshes - whole) < kJitter ? period_ * whole : measured;
    owed_ += measured - even;
    const Seconds repaid = std::max(owed_ * kRepayment, -even);
    owed_ -= repaid;
    return even + repaid;
}

FramePacer::Seconds FramePacer::Rest(Seconds now) {
    // A late frame is not made up for with a burst of early ones.
    due_ = std::max(due_ + period_ * kShortestFrame, now - period_ * kJitter);
    return std::max(due_ - now, Seconds::zero());
}

}  // namespace platform
