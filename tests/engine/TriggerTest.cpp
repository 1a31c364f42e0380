/*
 * Checks when triggers report that they meet, stay together and part. Each spawned thing carries a
 * witness whose heard string gathers E for entering, S for staying and X for leaving, and the
 * tests move things by velocity or by hand, run physics steps and compare the strings. Since a
 * step can carry a fast thing right past another, many cases turn on what lies between two
 * positions.
 */
#include "PhysicsTest.h"

namespace engine {
namespace {

class TriggerTest : public PhysicsTest {
protected:
    static Thing Target(Vec2 position, Vec2 size = {1, 4}) {
        return Spawn({.layer = kTargets, .position = position, .size = size, .trigger = true});
    }

    // A size whose second number is 0 makes a circle with the first as its radius. Without gravity
    // the shot keeps a straight line.
    static Thing Shot(Vec2 position, Vec2 velocity = {}, Vec2 size = {0.5f, 0}) {
        const Thing shot = Spawn(
            {.layer = kShots, .position = position, .size = size, .trigger = true, .body = {{.gravityScale = 0}}});
        shot.body->SetVelocity(velocity);
        return shot;
    }
};

TEST_F(TriggerTest, ShapesMeetByTheirTrueOutlines) {
    struct Case {
        const char* name;
        Vec2 zoneScale;
        float zoneAngle;
        Vec2 position, size;
        bool meets;
    };
    // The plain zone covers x from 0 to 10 and y from -0.5 to 0.5. A circle of radius 1 at (10.6,
    // 1.1) is 0.85 from the corner (10, 0.5) and meets it, while one at (10.8, 1.3) is 1.13 away
    // and does not, though the square around it would overlap.
    for (const Case& each : std::initializer_list<Case>{
             {"ahead", {1, 1}, 0, {9, 0}, {1, 1}, true},
             {"behind", {1, 1}, 0, {-9, 0}, {1, 1}, false},
             {"mirrored", {-1, 1}, 0, {-9, 0}, {1, 1}, true},
             {"scaled", {2, 2}, 0, {19, 1.4f}, {1, 1}, true},
             {"turned", {1, 1}, 45, {6, 6}, {1, 1}, true},
             {"beside the turned box", {1, 1}, 45, {6, 2}, {1, 1}, false},
             {"mirrored and turned", {-1, 1}, 45, {-6, -6}, {0.5f, 0}, true},
             {"circle on the corner", {1, 1}, 0, {10.6f, 1.1f}, {1, 0}, true},
             {"circle off the corner", {1, 1}, 0, {10.8f, 1.3f}, {1, 0}, false},
         }) {
        const Thing zone = Spawn({.layer = kShots, .size = {10, 1}, .offset = {5, 0}, .trigger = true});
        zone.tf->SetLocalScale(each.zoneScale);
        zone.tf->SetRotation(each.zoneAngle);
        const Thing target = Target(each.position, each.size);
        Steps(1);
        EXPECT_EQ(target.witness->heard, each.meets ? "E" : "") << each.name;
        // Both must go before the next case, or they would be heard there as well.
        zone.tf->Destroy();
        target.tf->Destroy();
    }
}

TEST_F(TriggerTest, AFastShotHitsOnceAndANearMissNever) {
    const Vec2 circle{0.25f, 0};
    const Vec2 box{0.5f, 0.5f};
    for (const auto& [shotSize, targetSize] : {std::pair{circle, circle}, {circle, box}, {box, circle}, {box, box}}) {
        for (const float timeScale : {1.f, 0.3f}) {
            for (const float side : {0.f, 0.4f, 1.1f}) {
                Time::SetScale(timeScale);
                const Thing target = Target({side, 0}, targetSize);
                // In a step of 0.02 s the shot moves 2.82 along each axis, far more than the
                // target's width, so looking only at the end of each step would miss it. With the
                // target at 1.1 even two boxes pass by, as they reach 0.5 and the path stays
                // further off.
                const Thing shot = Shot({-7, -7}, {141, 141}, shotSize);
                Steps(20);
                EXPECT_EQ(std::ranges::count(target.witness->heard, 'E'), side < 1) << side << " " << timeScale;
                EXPECT_EQ(shot.witness->heard, target.witness->heard);
                target.tf->Destroy();
                shot.tf->Destroy();
            }
        }
    }
}

TEST_F(TriggerTest, AZoneSweepsWithItsBodysDashButNotWithATeleport) {
    const Thing hero = Fighter({-2, 0});
    const Thing zone = Spawn({.layer = kShots, .trigger = true}, *hero.tf);
    const Thing target = Target({});
    Steps(1);
    hero.tf->SetPosition({2, 0});
    Steps(1);
    EXPECT_EQ(target.witness->heard, "");

    hero.witness->heard.clear();
    // At -200 a second one step carries the hero from 2 to -2, right across the target. It enters
    // and leaves without a stay between, and the zone, the target and the hero whose body moved it
    // are each told.
    hero.body->SetVelocityX(-200);
    Steps(2);
    for (const Thing& told : {target, zone, hero}) EXPECT_EQ(told.witness->heard, "EX");
}

TEST_F(TriggerTest, ASwitchedOffColliderIsForgottenAndEntersAgain) {
    const Thing target = Target({});
    const Thing shot = Shot({});
    Steps(2);
    shot.collider->SetEnabled(false);
    shot.collider->SetEnabled(true);
    Steps(2);
    shot.tf->layer = kBodies;
    Steps(1);
    shot.tf->layer = kShots;
    Steps(1);
    shot.tf->Destroy();
    Steps(2);
    // ES from the first two steps, ES again after the collider was off and on, X when the layer
    // changes, E when it changes back. Neither switching off nor destroying the shot sends an X.
    EXPECT_EQ(target.witness->heard, "ESESXE");
}

TEST_F(TriggerTest, ASpentShotIsToldOfItsNearestTargetAndHitsNoOther) {
    // The far target is made first, so the order of making cannot pass for the order of distance.
    // The shot moves 4 in its first step and so reaches both at once.
    const Thing far = Target({3, 0});
    const Thing near = Target({1.5f, 0});
    const Thing shot = Shot({}, {200, 0});
    near.witness->onEnter = [&](Collider& other) {
        other.tf->SetActive(false);
        near.tf->Destroy();
        // Many new colliders appear while the meetings are still being told, so the engine must
        // not hold on to places in a list that may grow meanwhile.
        for (int i = 0; i < 50; ++i) Shot({100, 0});
    };
    Steps(3);
    EXPECT_EQ(shot.witness->heard, "E");
    EXPECT_EQ(far.witness->heard, "");
}

TEST_F(TriggerTest, FeetLeaveTheFloorOneStepIntoAJump) {
    const Thing hero = Fighter({});
    const Thing feet = Spawn({.size = {0.8f, 0.4f}, .trigger = true}, *hero.tf);
    Steps(2);
    hero.body->SetVelocityY(15);
    Steps(1);
    EXPECT_EQ(feet.witness->heard, "ESX");
    Run(1);
    // The hero has landed again within the second, and only the first five letters are compared
    // because the number of stays after that depends on the time of landing.
    EXPECT_EQ(feet.witness->heard.substr(0, 5), "ESXES");
}

TEST_F(TriggerTest, ASolidTripsATriggerWithoutBeingStopped) {
    const Thing target = Target({0, 5});
    const Thing gem = Spawn({.layer = kShots, .position = {0, 9}, .size = {0.5f, 0}, .body = BodyDefinition{}});
    // At 3 a step the gem goes from 9 to about 6, 3 and 0, while the target spans 3 to 7: enter,
    // stay, leave. Had it been stopped, no X would come.
    gem.body->SetVelocityY(-150);
    Steps(4);
    EXPECT_EQ(gem.witness->heard, "ESX");
    EXPECT_EQ(target.witness->heard, "ESX");
}

}  // namespace
}  // namespace engine
