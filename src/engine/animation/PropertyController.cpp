/*
 * Turns a file of states into the clips, targets and events that a `PropertyAnimator` plays.
 * `Read` takes the states in turn: events are gathered into one list for the whole file, and
 * tracks refer to their objects by a place in `targets`, which all the states share. What the file
 * says in seconds becomes normalised for events but stays in seconds for the keys of tracks. A
 * mistake in the file ends the reading with an error at the entry to blame.
 */
#include "engine/animation/PropertyController.h"

#include "engine/animation/PropertyAnimator.h"
#include "engine/data/Assets.h"

namespace engine {
namespace {

using Property = PropertyController::Property;

Property PropertyOf(const Data& track) {
    static constexpr std::pair<std::string_view, Property> kProperties[] = {
        {"x", Property::X},
        {"y", Property::Y},
        {"rotation", Property::Rotation},
        {"scale", Property::Scale},
        {"scaleX", Property::ScaleX},
        {"scaleY", Property::ScaleY},
        {"opacity", Property::Opacity},
        {"active", Property::Active},
        {"alpha", Property::Alpha},
        {"color", Property::Color},
        {"visible", Property::Visible},
    };
    for (const auto& [name, property] : kProperties) {
        if (name == track.Key()) return property;
    }
    track.Fail("is not a property that can be animated");
}

PropertyController::Track ReadTrack(const Data& data, std::size_t target, float length) {
    PropertyController::Track track{.target = target, .property = PropertyOf(data)};
    if (track.property == Property::Color) {
        track.color = Curve<Color>::Read(data, &Data::Colour);
    } else if (track.property == Property::Active || track.property == Property::Visible) {
        // Going by `Hold`, a switch changes at its key and not before. From false at 0 to true at
        // 0.2, a linear way would give 0.5 at 0.1, which `Apply` takes as on.
        track.number = Curve<float>::Read(
            data, [](const Data& on) { return on.Bool() ? 1.f : 0.f; }, Ease::Hold);
    } else {
        track.number = Curve<float>::Read(data, &Data::Float);
    }
    // A track fills only one of its two curves. The other is still the constant it was made with,
    // whose end time of 0 cannot affect the larger one.
    if (std::max(track.number.EndTime(), track.color.EndTime()) > length) data.Fail("has a key after the state's end");
    return track;
}

void ReadTracks(const Data& object, PropertyController::Clip& clip, std::vector<PropertyController::Target>& targets) {
    const std::string path = object.Key() == "." ? "" : object.Key();
    auto target = std::ranges::find(targets, path, &PropertyController::Target::path);
    // The insertion may move the whole list, so the iterator is taken anew from it. `entry`
    // remains the first place in the file that names this path, whichever state later needs the
    // visual.
    if (target == targets.end()) target = targets.insert(target, {path, &object});

    for (const Data& data : object.Items()) {
        const Property property =
            clip.tracks.emplace_back(ReadTrack(data, target - targets.begin(), clip.length)).property;
        if (property == Property::Active && path.empty()) data.Fail("would switch the animator itself off");
        // Gathered over all the states: one track that needs a visual is enough to demand it.
        target->needsVisual |=
            property == Property::Alpha || property == Property::Color || property == Property::Visible;
    }
}

void ReadEvents(const Data& list, AnimationClip& clip, std::vector<const Data*>& events) {
    for (const Data& event : list.Items()) {
        const float time = event.At(0).Float() / clip.length;
        if (time < 0 || time > 1) event.At(0).Fail("is outside the state's length");
        // The event keeps its place in the list of the whole file, which is also the place of its
        // handler in the animator. An event at 0.2 in a state of 0.6 seconds gets the time 1/3.
        clip.events.push_back(
            {time, [index = events.size()](Animator& owner) { static_cast<PropertyAnimator&>(owner).Fire(index); }});
        events.push_back(&event);
    }
    // `Animator` searches and fires the events in order of time. Being stable, the sort leaves
    // events of the same moment in the order of the file.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
}

// Searches the file's entries and not the clips read so far, so `next` may name a later state.
// Where two states share a name, the first is meant.
int IndexOfState(std::span<const Data> states, const Data& name) {
    const auto found = std::ranges::find(states, name.Text(), [](const Data& state) { return state["name"].Text(); });
    if (found == states.end()) name.Fail("is not a state of this file");
    return static_cast<int>(found - states.begin());
}

}  // namespace

const PropertyController& PropertyController::Named(const std::string& name) {
    // The controller keeps pointers into the table, which lasts because `Assets` keeps the table
    // as well.
    return Assets::Shared<PropertyController>(name,
                                              [&] { return Read(Assets::Table("clips/props/" + name + ".toml")); });
}

PropertyController PropertyController::Read(const Data& file) {
    PropertyController controller;
    const auto states = file["state"].Items();
    for (const Data& state : states) {
        state.AllowOnly({"name", "length", "loop", "next", "events", "tracks"});
        // Good only until the next state is added, which may move the clips.
        Clip& clip = controller.clips.emplace_back();
        clip.name = state["name"].Text();
        clip.length = state.FloatOr("length", 1);
        // Must come before the events, whose times are divided by the length. The default of 1
        // passes, so an entry to blame exists whenever this fails.
        if (clip.length <= 0) state["length"].Fail("must be above 0");
        if (state.BoolOr("loop", false)) clip.loopFrom = 0;
        if (const Data* next = state.Find("next")) clip.next = IndexOfState(states, *next);
        if (const Data* events = state.Find("events")) ReadEvents(*events, clip, controller.events);
        if (const Data* tracks = state.Find("tracks")) {
            for (const Data& object : tracks->Items()) ReadTracks(object, clip, controller.targets);
        }
    }
    // An `Animator` enters state 0 when it is first enabled, so there has to be one.
    if (controller.clips.empty()) file["state"].Fail("is empty");
    return controller;
}

}  // namespace engine
