#include "content/scenery/BouncingRobot.h"

#include "engine/animation/PropertyAnimator.h"
#include "game/fighters/GroundShadow.h"
#include "game/scenery/Robot_B01B_Bounce.h"

namespace content {
namespace {

void BuildRobot(GameObject& object) {
    GameObject& body = object.AddChild("Body");
    AddSprite(body, Picture("world/robot/shell"), SortingLayers::Enemy, 1);
    GameObject& legs = body.AddChild("Legs", {0, -0.8f});
    for (const float x : {-0.4f, 0.4f}) {
        AddSprite(legs.AddChild("Leg", {x, 0}), Picture("world/robot/leg"), SortingLayers::Enemy);
    }

    auto& robot = object.Add<Robot_B01B_Bounce>();
    robot.at = &object.Add<PropertyAnimator>("bouncing-robot");
    robot.rb = &object.Add<Rigidbody>(BodyDefinition{
        .gravityScale = 3, .drag = 0.3f, .angularDrag = 1, .material = {.friction = 0.4f, .bounce = 0.7f}});
    // A box tumbles and hops where a ball would roll, and it takes a fresh contact to make the robot stand up.
    AddSolid<BoxCollider>(object, Vec2{1.9f, 1.9f});
    object.Add<GroundShadow>(2.4f);
}

}  // namespace

Template BouncingRobot() {
    return {"Robot_B01B_Bounce", BuildRobot};
}

}  // namespace content
