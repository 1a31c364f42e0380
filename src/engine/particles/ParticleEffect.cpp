/*
 * Turns an effect's table into a `ParticleEffect`. `Named` goes through the shared assets to
 * `Read`, which takes the effect's own settings and hands each emitter table to `ReadEmitter`.
 * That offers every entry to `ReadEntry`, where the type of the matching field chooses the
 * `ReadValue` overload. Settings left out keep the defaults of `Emitter`, and the checks on values
 * wait until all entries are read, since keys may come in any order.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/data/Assets.h"
#include "engine/draw/Atlas.h"

namespace engine {
namespace {

void ReadValue(const Data& data, float& value) {
    value = data.Float();
}

void ReadValue(const Data& data, bool& value) {
    value = data.Bool();
}

void ReadValue(const Data& data, Vec2& value) {
    value = data.Point();
}

void ReadValue(const Data& data, Color& value) {
    value = data.Colour();
}

void ReadValue(const Data& data, Blend& value) {
    value = data.OneOf<Blend>({{"normal", Blend::Normal}, {"additive", Blend::Additive}});
}

void ReadValue(const Data& data, Emitter::Floor& value) {
    using enum Emitter::Floor;
    value = data.OneOf<Emitter::Floor>({{"ignore", Ignore}, {"bounce", Bounce}, {"kill", Kill}});
}

// The first two items of a list become the ends. A single value fills both, and `Pick` then
// returns it without drawing a number.
template <class T>
void ReadValue(const Data& data, Between<T>& range) {
    ReadValue(data.IsList() ? data.At(0) : data, range.from);
    ReadValue(data.IsList() ? data.At(1) : data, range.to);
}

template <class T>
void ReadValue(const Data& data, Curve<T>& curve) {
    // The curve reads its own keys and calls back for each value, so one overload serves both
    // numbers and colours.
    curve = Curve<T>::Read(data, [](const Data& key) {
        T value{};
        ReadValue(key, value);
        return value;
    });
}

void ReadValue(const Data& data, std::vector<const Sprite*>& pictures) {
    if (data.IsList()) {
        for (const Data& name : data.Items()) pictures.push_back(Picture(name));
    } else if (const std::string& name = data.Text(); name.ends_with('/')) {
        const auto folder = Atlas::Get().Folder(name.substr(0, name.size() - 1));
        pictures.assign(folder.begin(), folder.end());
    } else {
        pictures.push_back(Picture(data));
    }
}

/// False when the entry's key is none of an emitter's.
bool ReadEntry(const Data& entry, Emitter& emitter) {
    // Tells whether the key matched, not whether the value was good, so the chain of `||` below
    // stops at the matching field.
    const auto read = [&](std::string_view key, auto& field) {
        if (key == entry.Key()) ReadValue(entry, field);
        return key == entry.Key();
    };
    return read("picture", emitter.pictures) || read("flipbook", emitter.flipbook) || read("blend", emitter.blend) ||
           read("color", emitter.color) || read("size", emitter.size) || read("aspect", emitter.aspect) ||
           read("mirror", emitter.mirror) || read("sizeOverLife", emitter.sizeOverLife) ||
           read("alphaOverLife", emitter.alphaOverLife) || read("colorOverLife", emitter.colorOverLife) ||
           read("burst", emitter.burst) || read("delay", emitter.delay) || read("rate", emitter.rate) ||
           read("perUnit", emitter.perUnit) || read("life", emitter.life) || read("headStart", emitter.headStart) ||
           read("leastTimeScale", emitter.leastTimeScale) || read("local", emitter.local) ||
           read("offset", emitter.offset) || read("box", emitter.box) || read("radius", emitter.radius) ||
           read("angle", emitter.angle) || read("speed", emitter.speed) || read("gravity", emitter.gravity) ||
           read("drag", emitter.drag) || read("sway", emitter.sway) || read("rotation", emitter.rotation) ||
           read("spin", emitter.spin) || read("align", emitter.align) || read("stretch", emitter.stretch) ||
           read("floor", emitter.floor) || read("fixed", emitter.fixed);
}

Emitter ReadEmitter(const Data& data, float duration) {
    Emitter emitter;
    for (const Data& entry : data.Items()) {
        // Reporting unknown keys keeps a misspelt one from quietly leaving its field at the
        // default.
        if (!ReadEntry(entry, emitter)) entry.Fail("is not a setting of an emitter");
    }
    if (emitter.pictures.empty()) data["picture"].Fail("names no picture");
    // A particle's progress is its age divided by its life, so a life of 0 has none.
    if (emitter.life.from <= 0 || emitter.life.to <= 0) data["life"].Fail("must be above 0");
    // A lap ends at `duration`, and a burst due after that might never come.
    if (emitter.delay >= duration) data["delay"].Fail("must be less than the effect's duration");
    return emitter;
}

}  // namespace

const ParticleEffect& ParticleEffect::Named(const std::string& name) {
    return Assets::Shared<ParticleEffect>(name, [&] { return Read(Assets::ReadTable("effects/" + name + ".toml")); });
}

ParticleEffect ParticleEffect::Read(const Data& file) {
    file.AllowOnly({"duration", "loop", "prewarm", "emitter"});
    ParticleEffect effect{.duration = file.FloatOr("duration", 1),
                          .loop = file.BoolOr("loop", false),
                          .prewarm = file.FloatOr("prewarm", 0)};
    // A swarm divides by the duration when it reserves room for a loop, and takes the remainder by
    // it when a lap ends.
    if (effect.duration <= 0) file["duration"].Fail("must be above 0");
    for (const Data& emitter : file["emitter"].Items())
        effect.emitters.push_back(ReadEmitter(emitter, effect.duration));
    return effect;
}

}  // namespace engine
