/*
 * Draws each enabled mover at a blend of its last two step places, then puts it back.
 * RememberPlaces must run before a step moves anything, MoveBetweenSteps before drawing and
 * MoveBack after it, or the next step would start from a blended place.
 */
#include "engine/scene/SmoothMotion.h"

namespace engine {
namespace {

// The fastest dash covers 4 units in a step; anything farther is a teleport, and snaps.
constexpr float kLongestStride = 4.5f;

}  // namespace

void SmoothMotion::OnEnable() {
    space_ = nullptr;
    Smoother::instance->movers_.Add(*this);
}

void SmoothMotion::OnDisable() {
    Smoother::instance->movers_.Remove(*this);
}

void SmoothMotion::MoveTo(Place place) {
    tf->SetLocalPosition(place.position);
    tf->SetLocalRotation(place.rotation);
}

void Smoother::RememberPlaces() {
    movers_.ForEach([](SmoothMotion& mover) {
        mover.beforeStep_ = mover.Current();
        mover.space_ = mover.tf->Parent();
    });
}

void Smoother::MoveBetweenSteps(float stepProgress) {
    movers_.ForEach([stepProgress](SmoothMotion& mover) {
        const auto from = mover.beforeStep_;
        const auto to = mover.simulated_ = mover.Current();
        // Local places under different parents cannot be blended. simulated_ is already set, so
        // MoveBack still works after this return.
        if (mover.space_ != mover.tf->Parent() || Distance(from.position, to.position) > kLongestStride) return;
        // From x 2 to x 4 at progress 0.25, it is drawn at 2.5.
        mover.MoveTo({Lerp(from.position, to.position, stepProgress),
                      from.rotation + DeltaAngle(from.rotation, to.rotation) * stepProgress});
    });
}

void Smoother::MoveBack() {
    movers_.ForEach([](SmoothMotion& mover) { mover.MoveTo(mover.simulated_); });
}

}  // namespace engine
