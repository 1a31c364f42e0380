/*
 * Moves the content along one axis, by the pointer during a drag and by its own velocity
 * otherwise. Grab notes the pointer in the view's space and stops the content, Follow turns
 * further movement into an offset, and LetGo hands over to Update, which glides and springs back.
 * Follow keeps a smoothed speed in the velocity that Update then spends, and both measure the ends
 * through Overshoot.
 */
#include "engine/ui/ScrollView.h"

#include <limits>

#include "engine/time/Time.h"

namespace engine {
namespace {

// In canvas units, and canvas units a second.
constexpr float kDragThreshold = 18;
constexpr float kLongestStretch = 260;
constexpr float kGlidingSpeed = 150;
constexpr float kRestingSpeed = 2;

// Rates of exponential decay, a second.
constexpr float kSpeedTracking = 25;
constexpr float kBrakingPastEnd = 30;
constexpr float kSpringBack = 12;

float Decay(float rate) {
    return std::exp(-rate * Time::UnscaledDeltaTime());
}

/// The further the content is pulled past an end, the less it gives.
float Stretch(float pull) {
    // Gives half the pull at first and never reaches the longest stretch: a pull of 520 moves the
    // content 520 * 260 / 1040 = 130.
    return pull * kLongestStretch / (std::abs(pull) + 2 * kLongestStretch);
}

}  // namespace

bool ScrollView::Grab(Vec2 pointer) {
    grabbedAt_ = tf->WorldMatrix().InversePoint(pointer);
    return std::exchange(velocity, {}).Length() > kGlidingSpeed;
}

void ScrollView::Follow(Vec2 pointer) {
    const Vec2 at = tf->WorldMatrix().InversePoint(pointer);
    if (!dragging_) {
        if (Distance(at, grabbedAt_) < kDragThreshold) return;
        // The drag counts from where it crossed the threshold, so that the content does not start with a jump.
        grabbedAt_ += (at - grabbedAt_).Normalized() * kDragThreshold;
        // Read here and not in Grab, because Update or others may move the content until the drag
        // begins.
        grabbedOffset_ = Offset();
        dragging_ = true;
        if (onDrag) onDrag(true);
    }

    const float before = Offset();
    const float wanted = grabbedOffset_ + Along(at - grabbedAt_);
    // Only what this drag adds beyond an end is stretched, so content caught while already past it
    // does not jump. Pulling back towards the end follows the pointer one to one.
    const float pull = Overshoot(wanted) - Overshoot(grabbedOffset_);
    SetOffset(Overshoot(wanted) * pull > 0 ? wanted - pull + Stretch(pull) : wanted);

    if (const float seconds = Time::UnscaledDeltaTime(); seconds > 0) {
        velocity = Lerp(Direction() * ((Offset() - before) / seconds), velocity, Decay(kSpeedTracking));
    }
}

void ScrollView::LetGo() {
    if (std::exchange(dragging_, false) && onDrag) onDrag(false);
}

void ScrollView::Update() {
    if (dragging_) return;
    if (!inertia || velocity.Length() < kRestingSpeed) velocity = {};

    const float seconds = Time::UnscaledDeltaTime();
    const float offset = Offset() + Along(velocity) * seconds;
    const float overshoot = Overshoot(offset);
    velocity *= overshoot == 0 ? std::pow(decelerationRate, seconds) : Decay(kBrakingPastEnd);
    // Removes a share of the overshoot that depends on the frame's length, so the spring is
    // equally quick at any frame rate.
    SetOffset(offset - overshoot * (1 - Decay(kSpringBack)));
}

void ScrollView::OnDisable() {
    velocity = {};
    LetGo();
}

void ScrollView::SetOffset(float offset) {
    const Vec2 position = content->tf->LocalPosition();
    content->tf->SetLocalPosition(axis == Axis::Horizontal ? Vec2{offset, position.y} : Vec2{position.x, offset});
}

float ScrollView::Overshoot(float offset) const {
    const Rect window = tf->Get<RectTransform>()->Box();
    if (ends == Ends::Edges) {
        // A window from -50 to 50 over content from -150 to 150 allows offsets from -100 to 100.
        const float least = Along(window.max - content->Box().max);
        const float most = Along(window.min - content->Box().min);
        // Content that is smaller than the window rests at its left or its top.
        if (least > most) return offset - (axis == Axis::Horizontal ? most : least);
        return offset - std::clamp(offset, least, most);
    }

    float least = std::numeric_limits<float>::max();
    float most = -least;
    for (const auto& item : content->tf->Children()) {
        if (!item->ActiveInHierarchy()) continue;
        const float centring = Along(window.Centre() - item->LocalPosition());
        least = std::min(least, centring);
        most = std::max(most, centring);
    }
    // With no active child the limits keep their inverted starting values, and no offset counts as
    // too far.
    return least > most ? 0 : offset - std::clamp(offset, least, most);
}

}  // namespace engine
