#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/draw/Painter.h"
#include "engine/math/Random.h"

namespace engine {

/// Each particle draws its own value from between the two. Written as `[from, to]`, or as one value for both.
template <class T>
struct Between {
    T from{};
    T to{};

    T Pick() const { return from == to ? from : Lerp(from, to, Random::Looks().Float(0, 1)); }
};

/// One kind of particle. Each field is a key of an `[[emitter]]`, and all but `picture` may be left out. Lengths are
/// world units, times are seconds and angles are degrees. The object's turn, mirroring and scale apply to all of it.
struct Emitter {
    enum class Floor { Ignore, Bounce, Kill };

    // What it looks like

    /// The key is `picture`: a name, a list of names, or a folder with its closing slash. A particle takes any one.
    std::vector<const Sprite*> pictures;
    /// Shows the pictures one after another over the particle's life instead.
    bool flipbook = false;
    /// "normal" or "additive". Light hardly shows against a bright sky.
    Blend blend = Blend::Normal;
    Between<Color> color;
    /// The length of the picture's longer side.
    Between<float> size{1, 1};
    /// Multiplies the picture's height.
    float aspect = 1;
    /// Mirrors every other particle.
    bool mirror = false;
    /// Curves over the particle's life, from 0 to 1, that multiply what it started with.
    Curve<float> sizeOverLife{1};
    Curve<float> alphaOverLife{1};
    Curve<Color> colorOverLife{kWhite};

    // When they appear

    /// How many at once, `delay` after the beginning of each lap of the effect.
    Between<float> burst;
    float delay = 0;
    /// How many a second, and how many for each unit that the object travels, while the effect lasts.
    float rate = 0;
    float perUnit = 0;
    Between<float> life{1, 1};
    /// A particle is born this old, so that an effect has a shape in its very first frame.
    float headStart = 0;
    /// Slow motion slows it to this time scale at most. A pause still stops it.
    float leastTimeScale = 0;

    // Where they appear

    /// Particles move with the object, rather than staying behind in the world.
    bool local = false;
    Vec2 offset;
    /// The size of a box around `offset`, anywhere in which a particle starts.
    Vec2 box;
    /// How far from there, in the direction of its `angle`, it starts.
    Between<float> radius;

    // How they move

    /// The direction of flight: 0 is right and 90 up. A burst is spread evenly over it.
    Between<float> angle{0, 360};
    Between<float> speed;
    /// Downward, in units a second squared.
    float gravity = 0;
    /// Speed falls to a third in 1 / `drag` seconds, so a particle flies `speed` / `drag` far.
    float drag = 0;
    /// How far it drifts from side to side, as snow does.
    float sway = 0;
    Between<float> rotation;
    Between<float> spin;
    /// Turns the picture's right side into the direction of flight, and lengthens it by `stretch` times the speed.
    bool align = false;
    float stretch = 0;
    /// What happens at y 0: "ignore", "bounce" or "kill". Not for local particles.
    Floor floor = Floor::Ignore;

    /// Leaves this emitter out of what the code overrides in a `ParticleSystem`.
    bool fixed = false;
};

/// A file in assets/effects. Its emitters are drawn in their order, the last in front.
///
///     duration = 2
///     loop = true
///
///     [[emitter]]
///     picture = "effects/spark"
///     rate = 30
///     speed = [10, 25]
///     color = ["#FFC53D", "#FF6A1A"]
///     alphaOverLife = [[0.6, 1], [1, 0, "in"]]
struct ParticleEffect {
    /// The effect in assets/effects/<name>.toml, read once.
    static const ParticleEffect& Named(const std::string& name);
    static ParticleEffect Read(const Data& file);

    /// How long one lap emits. It may be left out of an effect that only has bursts.
    float duration = 1;
    bool loop = false;
    /// Starts as if it had been playing for this long.
    float prewarm = 0;
    std::vector<Emitter> emitters;
};

}  // namespace engine
