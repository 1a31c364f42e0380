#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"

namespace engine {

/// The states of a `PropertyAnimator`, from a file in assets/clips/props. The first is the default state.
///
///     [[state]]
///     name = "Wait"                     # a state may be empty
///
///     [[state]]
///     name = "Strike"
///     length = 0.6                      # all times in the file are seconds
///     next = "Wait"                     # or `loop = true`; with neither, the last frame stays
///     events = [[0.2, "ColliderSwtich", 1], [0.6, "DeActive"]]    # time, name, and a whole number or a text
///     [state.tracks]
///     ".".opacity = [[0.4, 1], [0.6, 0, "in"]]                    # "." is the animator's own object
///     "Bolt/Core".scaleX = [[0, 0.2], [0.1, 1, "back"]]           # a `Curve` on the child at this path
///     Warning.visible = false
///
/// Of an object: x, y, rotation, scale, scaleX, scaleY, opacity (which fades its children too), active (true or false;
/// children only). Of its first `Visual`: alpha, color ("#RRGGBB", which leaves the alpha), visible (true or false).
/// What a state has no track for stays as it is.
struct PropertyController {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Active, Alpha, Color, Visible };

    struct Track {
        /// Its place in `targets`.
        std::size_t target = 0;
        Property property = Property::X;
        Curve<float> number;
        Curve<Color> color;
    };

    struct Clip : AnimationClip {
        std::vector<Track> tracks;
        int next = Animator::kNoState;
    };

    struct Target {
        std::string path;
        /// For errors.
        const Data* entry = nullptr;
        bool needsVisual = false;
    };

    /// The controller in assets/clips/props/<name>.toml, read once.
    static const PropertyController& Named(const std::string& name);
    /// The data must outlive the controller.
    static PropertyController Read(const Data& file);

    std::vector<Clip> clips;
    std::vector<Target> targets;
    /// The events of all the clips, as they are written.
    std::vector<const Data*> events;
};

}  // namespace engine
