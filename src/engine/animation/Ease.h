#pragma once

namespace engine {

class Data;

/// How a value travels to a key from the one before it.
enum class Ease {
    Linear,
    /// Slow at both ends.
    Smooth,
    /// Gathers speed.
    In,
    /// Starts fast and settles.
    Out,
    /// Nearly there at once: a blow.
    Snap,
    /// Overshoots, and comes back.
    Back,
    /// Stays, then jumps at the key.
    Hold,
};

float Eased(Ease ease, float t);

/// Written in lower case: "linear", "smooth" and so on.
Ease ReadEase(const Data& name);

}  // namespace engine
