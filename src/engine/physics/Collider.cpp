/*
 * Enters colliders into the simulation and takes them out again, finds the body each one belongs
 * to, and turns box and circle sizes into shapes in a given space. `Physics::Step` has the bodies
 * looked up before anything moves, so the solver works with current owners.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SolidSolver.h"
#include "engine/physics/TriggerFinder.h"

namespace engine {

void Collider::OnEnable() {
    life_ = ++Physics::instance->colliderLives_;
    Physics::instance->colliders_.Add(*this);
}

void Collider::OnDisable() {
    // Contacts still waiting to be told hold the old number, so `Physics::Tell` drops them.
    life_ = 0;
    Physics::instance->colliders_.Remove(*this);
    Physics::instance->solids_->Remove(*this);
    Physics::instance->triggers_->Forget(*this);
}

// The search is slow, so it is repeated only when the object or one of its ancestors has changed parents.
void Collider::FindBody() {
    constexpr std::uint64_t kMixer = 1'000'003;
    std::uint64_t ancestry = 0;
    for (const GameObject* object = tf; object; object = object->Parent()) ancestry = ancestry * kMixer + object->Id();
    if (std::exchange(ancestry_, ancestry) == ancestry) return;

    // Must come before `body_` changes, because removing the fixture reweighs the body found
    // through it.
    Physics::instance->solids_->Remove(*this);
    body_ = tf->GetInParents<Rigidbody>();
}

Shape BoxCollider::ShapeIn(const Affine& placement) const {
    const float width = placement.xAxis.Length();
    return {.centre = placement.Point(offset),
            .axis = width > 0 ? placement.xAxis / width : Vec2{1, 0},
            .halfSize = Vec2{std::abs(size.x) * width, std::abs(size.y) * placement.yAxis.Length()} / 2};
}

Shape CircleCollider::ShapeIn(const Affine& placement) const {
    // The larger scale wins, so that a circle stays a circle: radius 2 scaled by 1 and 3 gives 6.
    const float scale = std::max(placement.xAxis.Length(), placement.yAxis.Length());
    return {.centre = placement.Point(offset), .radius = std::abs(radius) * scale};
}

}  // namespace engine
