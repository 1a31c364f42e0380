#pragma once

#include "EngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// Writes down its contacts: C for a collision, and E, S and X for a trigger's enter, stay and exit.
struct Witness : Component {
    std::string heard;
    std::function<void(Collider&)> onEnter = [](Collider&) {};
    std::function<void(const Collision&)> onCollision = [](const Collision&) {};

    void OnTriggerEnter(Collider& other) override {
        heard += 'E';
        onEnter(other);
    }
    void OnTriggerStay(Collider& /*other*/) override { heard += 'S'; }
    void OnTriggerExit(Collider& /*other*/) override { heard += 'X'; }
    void OnCollisionEnter(const Collision& collision) override {
        heard += 'C';
        onCollision(collision);
    }
};

/// A scene with a floor whose top is at y 0.
class PhysicsTest : public EngineTest {
protected:
    static constexpr Layer kFloor{8}, kBodies{9}, kTargets{11}, kShots{13};
    static constexpr BodyDefinition kFighter{.gravityScale = 4, .fixedRotation = true, .material = {.friction = 1}};

    struct Thing {
        GameObject* tf = nullptr;
        Rigidbody* body = nullptr;
        Collider* collider = nullptr;
        Witness* witness = nullptr;
    };

    /// A size with no height stands for a circle of that radius.
    struct Recipe {
        Layer layer = kBodies;
        Vec2 position;
        Vec2 size{1, 1};
        Vec2 offset;
        bool trigger = false;
        std::optional<BodyDefinition> body;
    };

    PhysicsTest() {
        Physics::LetMeet(kFloor, kBodies);
        Physics::LetMeet(kTargets, kShots);
        Spawn({.layer = kFloor, .position = {0, -10}, .size = {2e7f, 20}});
    }

    static Thing Spawn(const Recipe& recipe, GameObject& parent = Scene::Top()) {
        Thing thing;
        const auto build = [&](GameObject& object) {
            object.layer = recipe.layer;
            object.SetLocalPosition(recipe.position);
            if (recipe.size.y > 0) thing.collider = &object.Add<BoxCollider>(recipe.size);
            if (recipe.size.y == 0) thing.collider = &object.Add<CircleCollider>(recipe.size.x);
            thing.collider->offset = recipe.offset;
            thing.collider->isTrigger = recipe.trigger;
            if (recipe.body) thing.body = &object.Add<Rigidbody>(*recipe.body);
            thing.witness = &object.Add<Witness>();
        };
        thing.tf = &parent.Instantiate({"Thing", build});
        return thing;
    }

    static Thing Fighter(Vec2 position) {
        return Spawn({.position = position, .size = {1, 4}, .offset = {0, 2}, .body = kFighter});
    }

    void Steps(int count) { Run(static_cast<float>(count) * Time::kUnscaledStep); }
};

}  // namespace engine
