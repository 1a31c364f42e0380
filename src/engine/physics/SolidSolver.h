#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// Moves the bodies that the ground or a rope can stop, with Box2D. The components hold the truth: the solver's world
/// is brought into line with them before each step, and holds only what is simulated at the moment.
class SolidSolver : private b2ContactListener, private b2DestructionListener {
public:
    /// Collisions are added to `contacts`.
    explicit SolidSolver(std::vector<Contact>& contacts);

    void Step(LiveList<Rigidbody>& bodies, LiveList<Collider>& colliders, float seconds);
    void Remove(Rigidbody& body);
    void Remove(Collider& collider);

private:
    struct Ground {
        Collider* collider = nullptr;
        Rect bounds;
    };

    void Admit(Rigidbody& body);
    void UpdateSolid(Collider& collider);
    void UpdateRopes(Rigidbody& body);
    void UpdateGround(const Ground& ground, float left, float right);
    bool Fit(Collider& collider, b2Body& owner, const Shape& shape, float skin);
    static void Weigh(Rigidbody& body);

    void Send(Rigidbody& body) const;
    void Receive(Rigidbody& body) const;
    float RestingHeight(const Rigidbody& body) const;

    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    std::vector<Contact>& contacts_;
    /// Without gravity: the bodies accelerate themselves.
    b2World world_{{0, 0}};
    b2Body* groundBody_ = nullptr;
    std::vector<Ground> grounds_;
    float lastSeconds_ = 0;
};

}  // namespace engine
