#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Animator;

struct AnimationEvent {
    /// Normalised, as every time inside a clip: 0 is its start and 1 its end.
    float time = 0;
    /// Resolved from the event's name and argument when the clip is loaded.
    std::function<void(Animator&)> fire;
};

/// The timing of a clip. Each kind of animator derives the clip that says what moves.
struct AnimationClip {
    std::string name;
    /// In seconds.
    float length = 1;
    /// Set for a clip that repeats: the time at which each further lap begins.
    std::optional<float> loopFrom;
    /// Sorted by time.
    std::vector<AnimationEvent> events;
};

}  // namespace engine
