/*
 * Keeps a body's motion between steps and does its own share of each one. `Physics` has it read
 * its place from the object and apply forces before the solver runs, coast afterwards if the
 * solver does not hold it, and write its place back last. Angles are in degrees here and become
 * radians only in the solver.
 */
#include "engine/physics/Rigidbody.h"

#include <cassert>

#include "engine/physics/Physics.h"
#include "engine/physics/SolidSolver.h"

namespace engine {

void Rigidbody::TieTo(Rigidbody& other, float minLength, float maxLength) {
    // Each joint keeps a pointer to its element of `ropes_`, which would dangle if the list grew
    // and moved.
    assert(!solverBody_ && "ropes are tied before the body is simulated");
    ropes_.push_back({.other = &other, .minLength = minLength, .maxLength = maxLength});
}

void Rigidbody::OnEnable() {
    SmoothMotion::OnEnable();
    Physics::instance->bodies_.Add(*this);
}

void Rigidbody::OnDisable() {
    SmoothMotion::OnDisable();
    Physics::instance->bodies_.Remove(*this);
    Physics::instance->solids_->Remove(*this);
    stride_ = {};
    if (tf->ActiveInHierarchy()) return;
    velocity_ = force_ = {};
    angularVelocity_ = torque_ = 0;
}

void Rigidbody::ReadPlace() {
    position_ = tf->Position();
    // The local angle is already the world angle unless an ancestor is turned or mirrored.
    rotation_ = tf->LocalRotation();
    depth_ = 0;
    bool underTurnOrMirror = false;
    for (const GameObject* outer = tf->Parent(); outer; outer = outer->Parent()) {
        ++depth_;
        underTurnOrMirror |= outer->LocalRotation() != 0 || outer->LocalScale().x < 0 || outer->LocalScale().y < 0;
    }
    // Few bodies need this, and it is the dearest part.
    if (underTurnOrMirror) rotation_ = tf->Rotation();
}

void Rigidbody::Accelerate(float seconds) {
    if (definition_.fixedRotation) angularVelocity_ = torque_ = 0;
    if (!definition_.kinematic) {
        velocity_ += (Physics::kGravity * definition_.gravityScale + force_ / definition_.mass) * seconds;
        // Dividing, rather than subtracting a share, means strong drag cannot reverse the motion:
        // drag 2 over 0.5 s halves the velocity.
        velocity_ *= 1 / (1 + definition_.drag * seconds);
        angularVelocity_ += torque_ / (definition_.mass * gyration_) * kRadToDeg * seconds;
        angularVelocity_ /= 1 + definition_.angularDrag * seconds;
    }
    // Cleared for kinematic bodies too, or their forces would pile up and act at once when they
    // turn dynamic.
    force_ = {};
    torque_ = 0;
}

void Rigidbody::Coast(float seconds) {
    stride_ = velocity_ * seconds;
    position_ += stride_;
    rotation_ += angularVelocity_ * seconds;
}

// A dynamic body keeps its own place whatever its parent does. A kinematic one at rest is carried along.
void Rigidbody::WritePlace() {
    if (!definition_.kinematic || velocity_ != Vec2{}) tf->SetPosition(position_);
    // The solver can turn a body and still leave it with no angular velocity, so its angle is
    // written regardless.
    if (angularVelocity_ != 0 || (solverBody_ && !definition_.fixedRotation)) tf->SetRotation(DeltaAngle(0, rotation_));
}

}  // namespace engine
