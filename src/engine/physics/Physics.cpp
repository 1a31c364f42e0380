/*
 * Runs the simulation one step at a time and tells the game what met. Colliders find their bodies,
 * bodies move, and their places go back to the objects before triggers are searched. The solver
 * and the trigger finder are built around one shared contact list, which is told last, so handlers
 * see every body already moved.
 */
#include "engine/physics/Physics.h"

#include <tuple>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SolidSolver.h"
#include "engine/physics/TriggerFinder.h"

namespace engine {
namespace {

// The object may have been switched off by the other side a moment ago. It still hears of the contact.
void TellComponents(const GameObject& object, Contact::Kind kind, const Collision& collision) {
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        switch (kind) {
            case Contact::Kind::Collision: component->OnCollisionEnter(collision); break;
            case Contact::Kind::TriggerExit: component->OnTriggerExit(collision.other); break;
            case Contact::Kind::TriggerEnter: component->OnTriggerEnter(collision.other); break;
            case Contact::Kind::TriggerStay: component->OnTriggerStay(collision.other); break;
        }
    }
}

}  // namespace

Physics::Physics()
    : solids_(std::make_unique<SolidSolver>(contacts_)), triggers_(std::make_unique<TriggerFinder>(contacts_)) {
    contacts_.reserve(kUsualCrowd);
}

// Defined here because the header only declares the solver and the trigger finder, and deleting
// them needs their full types.
Physics::~Physics() = default;

void Physics::LetMeet(Layer a, Layer b) {
    // Both directions are set, so the relation stays symmetric. A layer of 16 or more throws.
    instance->layersMet_.at(static_cast<unsigned>(a)) |= BitOf(b);
    instance->layersMet_.at(static_cast<unsigned>(b)) |= BitOf(a);
}

void Physics::Step(float seconds) {
    // Forces added meanwhile stay stored until a step that takes time.
    if (seconds <= 0) return;
    contacts_.clear();
    colliders_.ForEach([](Collider& collider) { collider.FindBody(); });
    MoveBodies(seconds);
    WritePlaces();
    triggers_->Find(colliders_);

    // Kinds go in the order of the enum, so exits are told before enters. Lives break ties, since
    // the sort itself does not keep equal elements in order.
    std::ranges::sort(contacts_, {}, [](const Contact& each) { return std::tie(each.kind, each.when, each.lives); });
    for (const Contact& contact : contacts_) Tell(contact);
}

void Physics::MoveBodies(float seconds) {
    bodies_.ForEach([seconds](Rigidbody& body) {
        body.ReadPlace();
        body.Accelerate(seconds);
    });
    solids_->Step(bodies_, colliders_, seconds);
    bodies_.ForEach([seconds](Rigidbody& body) {
        // The solver has already moved the bodies it holds; moving them here too would count the
        // step twice.
        if (!body.solverBody_) body.Coast(seconds);
    });
}

// Parents go first: a limb's place is stored relative to where its fighter now is.
void Physics::WritePlaces() {
    // `deepest` grows during the first pass: with depths 0 and 2 there are three passes.
    for (int depth = 0, deepest = 0; depth <= deepest; ++depth) {
        bodies_.ForEach([&](Rigidbody& body) {
            deepest = std::max(deepest, body.depth_);
            if (body.depth_ == depth) body.WritePlace();
        });
    }
}

void Physics::Tell(const Contact& contact) {
    // A collider switched off and on again has a new number, so its old contact fails here too.
    if (contact.lives != std::pair(contact.first->life_, contact.second->life_)) return;
    const auto tellSide = [&](const Collider& side, const Collision& collision) {
        TellComponents(*side.tf, contact.kind, collision);
        if (side.body_ && side.body_->tf != side.tf) TellComponents(*side.body_->tf, contact.kind, collision);
    };
    tellSide(*contact.first, {*contact.second, contact.relativeVelocity});
    tellSide(*contact.second, {*contact.first, -contact.relativeVelocity});
}

}  // namespace engine
