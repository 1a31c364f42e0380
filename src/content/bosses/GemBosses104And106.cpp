/*
 * Gives the pool two gem bosses and a flying gadget for each. The bosses are dressed after
 * DefineEnemy has built the common body. Both gadgets are weightless rigidbodies with a solid
 * circle and a shadow, and their scripts work through pointers that the builders fill in.
 * BuildBeam and BuildRobotPicture take the script instead of the object, because filling its
 * fields is most of their work, and they must run after the script has been added.
 */
#include "content/bosses/GemBosses104And106.h"

#include "content/attacks/AttackParts.h"
#include "content/bosses/Ornaments.h"
#include "content/enemies/EnemyBody.h"
#include "engine/animation/PropertyAnimator.h"
#include "engine/draw/TrailRenderer.h"
#include "engine/scene/SmoothMotion.h"
#include "game/bosses/BlastTrap.h"
#include "game/bosses/Enemy104.h"
#include "game/bosses/Enemy106.h"
#include "game/bosses/FlyingLightningBallRobot.h"
#include "game/fighters/GroundShadow.h"

namespace content {
namespace {

using enum Ornament::Mount;
using namespace OrnamentOrder;

// Headgear that must show over the helm uses this; kOnBody is only counted from the body.
constexpr int kOnHelm = FigureOrder::kHelm + 1;

// The beam and its warning are drawn short and stretched, since they are alike all along.
constexpr Vec2 kBeamSize{60, 1};
// How far from the drone's centre the ray, the flash, the warning line and the near end of the
// trigger all begin.
constexpr float kBeamFromTheLens = 0.9f;
// Applies to the length alone. At this scale a picture 10 units long covers the 60 of kBeamSize,
// so the two should be changed together.
constexpr float kBeamStretch = 6;
constexpr float kDroneRadius = 1;

constexpr float kRobotRadius = 1.2f;
// Measured from the robot's picture, not from its root: 1.8 towards negative x and a little up.
constexpr Vec2 kMuzzle{-1.8f, 0.25f};
constexpr float kAimStretch = 5;

void DressDronePilot(Enemy104& boss) {
    boss.Trail_Body->color = Color::Hex(0xFF4F7A);
    AddOrnament(boss, "bosses/drone/pack", Shoulder, kBehindBody);
    AddOrnament(boss, "bosses/drone/goggles", Head, kOnHelm);
    AddOrnament(boss, "bosses/drone/remote", NearHand, kOnNearArm);
}

void DressStormKeeper(Enemy106& boss) {
    boss.Trail_Body->color = Color::Hex(0x4FE3FF);
    AddOrnament(boss, "bosses/robot/coat", Shoulder, kBehindBody).sway = 4;
    AddOrnament(boss, "bosses/robot/collar", Shoulder, kOnBody);
    AddOrnament(boss, "bosses/robot/crest", Head, kOnHelm);
}

void BuildBeam(BlastTrap& drone) {
    GameObject& beam = drone.Object().AddChild("Beam");
    // The tag and the attack info go on the beam and not on the drone, so a touch of the drone's
    // solid body is not a touch of the stun zone.
    beam.tag = Tags::LightingStunZone;
    drone.SCRT_AttackInfo = &beam.Add<AttackInfo>();
    drone.COL_Attack = &AddTrigger<BoxCollider>(beam, kBeamSize, Layers::EnemyAttacks);
    // A box is placed by its centre, so half the length is added: 0.9 + 60 / 2 = 30.9. The trigger
    // then reaches from 0.9 to 60.9 along the drone's x axis.
    drone.COL_Attack->offset = {kBeamFromTheLens + kBeamSize.x / 2, 0};

    // The stretch is put on a child of its own, so that neither the flash nor the trigger is
    // stretched with it.
    GameObject& ray = beam.AddChild("Ray");
    ray.SetLocalPosition({kBeamFromTheLens, 0});
    ray.SetLocalScale({kBeamStretch, 1});
    AddSprite(ray, Picture("bosses/drone/beam"), SortingLayers::Shots, 1);
    AddSprite(beam.AddChild("Flash"), Picture("bosses/drone/flash"), SortingLayers::Shots, 3)
        .Object()
        .SetLocalPosition({kBeamFromTheLens, 0});
    drone.AT_BlastBeam = &beam.Add<PropertyAnimator>("beam-drone");

    // The warning is a sibling of the beam, so it can be shown while the beam is off. Its line has
    // the ray's position and stretch, and so marks the path the beam will take.
    drone.GO_AttackZone = &drone.Object().AddChild("Warning");
    GameObject& line = drone.GO_AttackZone->AddChild("Line");
    line.SetLocalPosition({kBeamFromTheLens, 0});
    line.SetLocalScale({kBeamStretch, 1});
    AddSprite(line, Picture("bosses/drone/warning"), SortingLayers::Warnings);
    // Order 4 puts the charge in front of the ray at 1, the drone at 2 and the flash at 3.
    AddEffect(*drone.GO_AttackZone, "bosses/drone-charge", SortingLayers::Shots, 4);
}

void BuildDrone(GameObject& object) {
    auto& drone = object.Add<BlastTrap>();
    // Unlike the robot's, this body may rotate, and the beam and its warning are children that
    // turn with it.
    drone.rb = &object.Add<Rigidbody>(
        BodyDefinition{.gravityScale = 0, .angularDrag = 0, .material = {.friction = 0.4f, .bounce = 0.15f}});
    AddSolid<CircleCollider>(object, kDroneRadius);
    object.Add<SmoothMotion>();
    object.Add<GroundShadow>(2.4f);
    // The renderer starts without a picture. The two it can show are in the script's looks, idle
    // first and firing second, in the same order as for the robot.
    drone.SR_ElectricLineShooter = &AddSprite(object, nullptr, SortingLayers::Shots, 2);
    drone.looks.pictures = {Picture("bosses/drone/idle"), Picture("bosses/drone/firing")};
    BuildBeam(drone);
}

// The robot's body has a fixed rotation, so a tilt has to be made on this child. The muzzle and
// the aim line hang below it and follow, which keeps the line starting at the muzzle.
void BuildRobotPicture(FlyingLightningBallRobot& robot) {
    GameObject& picture = robot.Object().AddChild("Picture");
    robot.TF_IMG_FlyingRobot = &picture;
    robot.SR_IMG_FlyingRobot = &AddSprite(picture, nullptr, SortingLayers::Shots, 2);
    robot.looks.pictures = {Picture("bosses/robot/idle"), Picture("bosses/robot/firing")};

    GameObject& muzzle = picture.AddChild("Muzzle");
    muzzle.SetLocalPosition(kMuzzle);
    robot.TF_ShootingAngle = &muzzle;
    robot.IMG_AttackRange = &muzzle.AddChild("Aim");
    robot.IMG_AttackRange->SetLocalScale({kAimStretch, 1});
    AddSprite(*robot.IMG_AttackRange, Picture("bosses/robot/aim"), SortingLayers::Warnings);
}

void BuildRobot(GameObject& object) {
    auto& robot = AddAttack<FlyingLightningBallRobot>(object);
    robot.rb = &object.Add<Rigidbody>(
        BodyDefinition{.gravityScale = 0, .fixedRotation = true, .material = {.friction = 0.4f, .bounce = 0.3f}});
    AddSolid<CircleCollider>(object, kRobotRadius);
    object.Add<SmoothMotion>();
    object.Add<GroundShadow>(2.8f);
    BuildRobotPicture(robot);

    robot.SR_CircleAttackZone =
        &AddSprite(object.AddChild("ZapWarning"), Picture("bosses/robot/zap-warning"), SortingLayers::Warnings);
    robot.PS_ElectricCircle = &AddEffect(object.AddChild("Discharge"), "bosses/robot-zap", SortingLayers::Effects, 0);
    // Otherwise the discharge would play each time the robot is enabled. The script has the
    // pointer to start it.
    robot.PS_ElectricCircle->playOnEnable = false;
}

}  // namespace

void DefineGemBosses104And106(Pool& pool) {
    DefineEnemy<Enemy104>(pool, Kind::Enemy104, 104, 1, DressDronePilot);
    DefineEnemy<Enemy106>(pool, Kind::Enemy106, 106, 1, DressStormKeeper);
    // Two copies of each gadget stand against one of each boss.
    pool.Define(Kind::BlastTrap, 2, {"BlastTrap", BuildDrone});
    pool.Define(Kind::FlyingLightningBallRobot, 2, {"FlyingLightningBallRobot", BuildRobot});
}

}  // namespace content
