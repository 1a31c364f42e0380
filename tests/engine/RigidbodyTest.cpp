#include "PhysicsTest.h"

namespace engine {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FreeBodiesFollowTheirDefinition) {
    struct Case {
        const char* name;
        BodyDefinition definition;
        Vec2 velocityAfterASecond;
        Vec2 position;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"falls", {.gravityScale = 2}, {10, -19.62f}, {10, -9.81f}},
             {"drags", {.gravityScale = 0, .drag = 1}, {3.68f, 0}, {6.32f, 0}},
             {"kinematic", {.kinematic = true, .drag = 1}, {10, 0}, {10, 0}},
         }) {
        SCOPED_TRACE(each.name);
        const Thing thing = Spawn({.layer = kShots, .body = each.definition});
        thing.body->SetVelocity({10, 0});
        Run(1);
        EXPECT_LT(Distance(thing.body->Velocity(), each.velocityAfterASecond), 0.05f);
        EXPECT_LT(Distance(thing.tf->Position(), each.position), 0.25f);
    }
}

TEST_F(RigidbodyTest, AForceActsForOneStepAndAnEmptyStepDoesNothing) {
    const Thing thing = Spawn({.position = {0, 9}, .body = {{.gravityScale = 0, .mass = 2}}});
    thing.body->AddForce({100, 0});
    Physics::instance->Step(0);
    EXPECT_EQ(thing.body->Velocity(), Vec2{});
    Steps(5);
    EXPECT_NEAR(thing.body->Velocity().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, FightersRestAtExactlyZeroAndTurnWithoutCollidingAgain) {
    for (const auto& [x, scale] : {std::pair{0.f, 1.f}, {-37.3f, 1.7f}, {250'000.f, 2.3f}}) {
        SCOPED_TRACE(x);
        const Thing fighter = Fighter({x, 7});
        fighter.tf->SetLocalScale(scale);
        Run(1);
        for (const float facing : {-1.f, 1.f, -1.f}) {
            fighter.tf->SetLocalScale({scale * facing, scale});
            fighter.body->SetVelocityX(30);
            Steps(10);
            EXPECT_EQ(fighter.tf->Position().y, 0);
            EXPECT_EQ(fighter.body->Velocity().y, 0);
        }
        EXPECT_EQ(fighter.witness->heard, "C");
        fighter.tf->Destroy();
    }
}

TEST_F(RigidbodyTest, AFighterIsSeenBelowTheFloorForOneStepOnly) {
    for (const auto& [y, speed] : {std::pair{0.1f, -120.f}, {0.1f, -200.f}, {0.1f, -6.f}}) {
        SCOPED_TRACE(speed);
        const Thing fighter = Fighter({0, y});
        fighter.body->SetVelocityY(speed);
        Steps(1);
        EXPECT_LT(fighter.tf->Position().y, 0);
        EXPECT_LT(fighter.body->Velocity().y, speed);
        Steps(1);
        EXPECT_EQ(fighter.tf->Position().y, 0);
        EXPECT_EQ(fighter.body->Velocity().y, 0);
    }
}

TEST_F(RigidbodyTest, AFighterTeleportedIntoTheFloorComesOutAtOnce) {
    const Thing fighter = Fighter({0, 30});
    Steps(1);
    for (const Vec2 place : {Vec2{5, -2}, Vec2{9000, -15}}) {
        fighter.tf->SetPosition(place);
        Steps(1);
        EXPECT_EQ(fighter.tf->Position(), (Vec2{place.x, 0}));
    }
}

TEST_F(RigidbodyTest, TheBodysOwnFrictionDecidesEvenWhenChangedOnTheFloor) {
    const Thing fighter = Fighter({});
    for (const float friction : {1.f, 0.f, 0.25f}) {
        fighter.body->SetMaterial({.friction = friction});
        fighter.body->SetVelocityX(50);
        Run(1);
        EXPECT_NEAR(fighter.body->Velocity().x, 50 - friction * 4 * 9.81f, 0.1f);
    }
}

TEST_F(RigidbodyTest, ACollisionIsToldAfterTheBounce) {
    const Thing ball =
        Spawn({.position = {0, 5}, .size = {1, 0}, .body = {{.gravityScale = 0, .material = {0, 0.4f}}}});
    ball.witness->onCollision = [&](const Collision& collision) {
        EXPECT_NEAR(collision.relativeVelocity.y, -150, 0.01f);
        EXPECT_NEAR(ball.body->Velocity().y, 60, 0.01f);
        ball.tf->Destroy();
    };
    const Ref<GameObject> watched = ball.tf;
    ball.body->SetVelocityY(-150);
    Run(0.2f);
    EXPECT_FALSE(watched);
}

TEST_F(RigidbodyTest, TossedThingsNeverSinkAndComeToRest) {
    struct Case {
        Vec2 position, size, offset;
        float bounce, restingHeight;
    };
    for (const Case& each : {Case{{0, 3}, {4, 0.5f}, {1.5f, 0}, 0.35f, 0.25f},
                             Case{{20'000, 3}, {3, 0.4f}, {}, 0.35f, 0.2f}, Case{{0, 3}, {0.5f, 0}, {}, 0.5f, 0.5f}}) {
        const Thing thing = Spawn({.position = each.position,
                                   .size = each.size,
                                   .offset = each.offset,
                                   .body = {{.gravityScale = 3, .material = {.bounce = each.bounce}}}});
        thing.body->SetVelocity({4, 18});
        thing.body->SetAngularVelocity(700);
        for (int step = 0; step < 300; ++step) {
            Steps(1);
            ASSERT_GT(thing.tf->WorldMatrix().Point(each.offset).y, each.restingHeight - 0.01f);
        }
        thing.witness->heard.clear();
        Run(1);
        EXPECT_EQ(thing.witness->heard, "");
        EXPECT_NEAR(thing.tf->Position().y, each.restingHeight, 0.03f);
        EXPECT_NEAR(thing.body->Velocity().y, 0, 0.01f);
        thing.tf->Destroy();
    }
}

TEST_F(RigidbodyTest, SwitchingOffStopsABodyButWhatIsSetMeanwhileIsKept) {
    const Thing fighter = Fighter({0, 50});
    Steps(5);
    fighter.tf->SetActive(false);
    EXPECT_EQ(fighter.body->Velocity(), Vec2{});
    fighter.body->SetVelocityX(10);
    fighter.body->SetGravityScale(0);
    fighter.tf->SetPosition({0, 20});
    Steps(5);
    fighter.tf->SetActive(true);
    Run(1);
    EXPECT_LT(Distance(fighter.tf->Position(), {10, 20}), 0.001f);
}

TEST_F(RigidbodyTest, AHeldWeaponIsCarriedAndFallsWhenDropped) {
    const Thing fighter = Fighter({});
    const Thing weapon = Spawn({.position = {1, 3}, .body = BodyDefinition{}}, *fighter.tf);
    for (int round = 0; round < 2; ++round) {
        round == 0 ? weapon.body->SetEnabled(false) : weapon.body->SetKinematic(true);
        weapon.tf->SetParent(*fighter.tf);
        weapon.tf->SetLocalPosition({1, 3});
        weapon.body->SetVelocity({});
        fighter.body->SetVelocity({10, 10});
        Steps(10);
        EXPECT_EQ(weapon.tf->LocalPosition(), (Vec2{1, 3}));

        weapon.tf->SetParent(Scene::Top());
        weapon.body->SetEnabled(true);
        weapon.body->SetKinematic(false);
        Run(2);
        EXPECT_NEAR(weapon.tf->Position().y, 0.5f, 0.02f);
    }
}

class RagdollTest : public PhysicsTest {
protected:
    static constexpr float kScale = 2;
    static constexpr float kShortest = 0.8f;
    static constexpr float kLongest = 1.5f;

    RagdollTest() {
        fighter.tf->SetLocalScale(kScale);
        GameObject& rig = fighter.tf->Instantiate({"Rig", [](GameObject& object) { object.SetLocalScale({-1, 1}); }});
        for (const Vec2 place : {Vec2{0, 2}, {0, 3.3f}, {1, 2.5f}, {-1, 2.5f}, {0.5f, 0.7f}, {-0.5f, 0.7f}}) {
            const BodyDefinition limb{.gravityScale = 3 - place.y / 2, .material = {.bounce = 0.4f}};
            limbs.push_back(Spawn({.position = place, .size = {0.25f, 0}, .body = limb}, rig));
            if (limbs.size() > 1) limbs.back().body->TieTo(*limbs[0].body, kShortest, kLongest);
        }
    }

    void SetLimp(bool limp) {
        for (const Thing& limb : limbs) {
            limb.body->SetEnabled(limp);
            limb.collider->SetEnabled(limp);
        }
    }

    Thing fighter = Fighter({0, 5});
    std::vector<Thing> limbs;
};

TEST_F(RagdollTest, LimbsMoveInTheWorldWhateverTheirFighterDoes) {
    // The fighter's body is switched on after its limbs.
    fighter.body->SetEnabled(false);
    fighter.body->SetEnabled(true);
    fighter.body->SetVelocity({-40, 20});
    for (const Thing& limb : limbs) {
        limb.body->SetGravityScale(0);
        limb.body->SetAngularDrag(0);
        limb.body->SetVelocity({5, 0});
        limb.body->SetAngularVelocity(90);
    }
    Run(1);
    EXPECT_LT(Distance(limbs[2].tf->Position(), {-2 + 5, 10}), 0.01f);
    EXPECT_NEAR(limbs[2].tf->Rotation(), 90, 0.1f);
}

TEST_F(RagdollTest, HoldsTogetherThroughSlowMotionInEveryLife) {
    for (int life = 0; life < 2; ++life) {
        SetLimp(true);
        limbs[0].body->SetVelocity({60, 30});
        limbs[3].body->SetVelocity({-20, -40});
        for (int step = 0; step < 900; ++step) {
            Time::SetScale(std::array{1.f, 0.02f, 1.f, 0.3f, 0.f}[step / 7 % 5]);
            Steps(1);
            for (const Thing& limb : limbs) {
                ASSERT_LT(Distance(limb.tf->Position(), limbs[0].tf->Position()), kLongest * kScale * 1.1f) << step;
                ASSERT_LT(limb.body->Velocity().Length(), 70) << step;
                ASSERT_GT(limb.tf->Position().y, 0.49f) << step;
            }
        }
        for (const Thing& limb : limbs) EXPECT_NEAR(limb.tf->Position().y, 0.5f, 0.02f);
        for (const Thing& limb : std::span(limbs).subspan(1)) {
            EXPECT_GT(Distance(limb.tf->Position(), limbs[0].tf->Position()), kShortest * kScale * 0.95f);
        }

        SetLimp(false);
        const Vec2 pose = limbs[1].tf->LocalPosition();
        Time::SetScale(1);
        fighter.body->SetVelocityY(10);
        Run(1);
        EXPECT_EQ(limbs[1].tf->LocalPosition(), pose);
    }
}

}  // namespace
}  // namespace engine
