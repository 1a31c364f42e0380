/*
 * Plays the clips of a shared `PropertyController` on one object and its children. The constructor
 * turns the clips into the states of `Animator`, `Awake` finds the objects that the tracks name,
 * and `Show` then sets each property that the clip tracks to its value at the given moment.
 * `Awake` must come before the first `Show` of a clip with tracks, which looks its objects up in
 * `targets_`.
 */
#include "engine/animation/PropertyAnimator.h"

namespace engine {

PropertyAnimator::PropertyAnimator(const PropertyController& controller)
    : controller_(controller), handlers_(controller.events.size()) {
    // The states keep the order of the clips, so `next` means the same place in both lists. They
    // point into the controller, whose clips must stay where they are.
    for (const auto& clip : controller.clips) states.push_back({clip.name, &clip, clip.next});
}

void PropertyAnimator::Awake() {
    for (const auto& target : controller_.targets) {
        GameObject* object = tf->Find(target.path);
        if (!object) target.entry->Fail("is not a child of " + tf->name);
        auto* visual = object->Get<Visual>();
        if (target.needsVisual && !visual) target.entry->Fail("draws nothing itself; opacity fades its children");
        // One for each target in the controller's order, since a track's `target` is a place in
        // this list too.
        targets_.push_back({object, visual});
    }
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
        if (!handlers_[i]) controller_.events[i]->At(1).Fail("is not an event of " + tf->name);
    }
}

void PropertyAnimator::Show(const AnimationClip& clip, float time, float /*elapsed*/) {
    // The cast holds only for a `PropertyController::Clip`, so `SetClip` and `ContinueWith` must
    // be given no other kind here. Keys are in seconds, hence the time is scaled back by the
    // length.
    for (const auto& track : static_cast<const PropertyController::Clip&>(clip).tracks)
        Apply(track, time * clip.length);
}

void PropertyAnimator::Apply(const PropertyController::Track& track, float seconds) const {
    using enum PropertyController::Property;
    const auto [object, visual] = targets_[track.target];
    const float value = track.number.At(seconds);
    switch (track.property) {
        case X: object->SetLocalPosition({value, object->LocalPosition().y}); break;
        case Y: object->SetLocalPosition({object->LocalPosition().x, value}); break;
        case Rotation: object->SetLocalRotation(value); break;
        case Scale: object->SetLocalScale(value); break;
        case ScaleX: object->SetLocalScale({value, object->LocalScale().y}); break;
        case ScaleY: object->SetLocalScale({object->LocalScale().x, value}); break;
        case Opacity: object->opacity = value; break;
        case Active: object->SetActive(value > 0); break;
        // `visual` may be null for other properties, but `Awake` fails if a target with one of
        // these three tracks has none.
        case Alpha: visual->color.a = value; break;
        case Color: visual->color = track.color.At(seconds).WithAlpha(visual->color.a); break;
        case Visible: visual->SetEnabled(value > 0); break;
    }
}

}  // namespace engine
