#include "content/scenery/SkyTraffic.h"

#include "content/PictureLists.h"
#include "game/scenery/BG_FallingSpaceShip.h"
#include "game/scenery/BG_FlyingSpaceShip.h"
#include "game/scenery/BG_Roket.h"
#include "game/scenery/BG_SpaceShip.h"

namespace content {
namespace {

/// The sky shines through all of them, which sets them far back and gives them the colour of the area.
constexpr float kThroughAir = 0.72f;
constexpr Vec2 kOutOfSight{0, -1000};

GameObject& AddMover(GameObject& parent, std::string name) {
    GameObject& mover = parent.AddChild(std::move(name), kOutOfSight);
    mover.opacity = kThroughAir;
    return mover;
}

void AddRocket(GameObject& sky, int startTime) {
    GameObject& rocket = AddMover(sky, "Rocket");
    rocket.Add<SmoothMotion>();
    rocket.Add<BG_Roket>().startTime = startTime;
    AddSprite(rocket, Picture("world/rocket"), SortingLayers::Background1);
}

void AddWreck(GameObject& sky, int startTime) {
    // Lifted, so that the largest wreck is still out of sight where it waits.
    GameObject& wreck = AddMover(sky.AddChild("WreckLane", {0, 3}), "Wreck");
    wreck.Add<SmoothMotion>();
    wreck.Add<BG_FallingSpaceShip>().startTime = startTime;
    GameObject& picture = wreck.AddChild("Picture");
    picture.SetLocalScale(0.6f);
    AddSprite(picture, Picture("world/wreck"), SortingLayers::Background1);
}

void AddFlyingShips(GameObject& sky) {
    // The lane is stretched, so that nose and wake are both outside the view when a ship comes and goes.
    GameObject& lane = sky.AddChild("ShipLane", {1.5f, 4.5f});
    lane.SetLocalScale({1.3f, 1.05f});
    for (const int startTime : {0, 5, 11}) {
        GameObject& object = AddMover(lane, "Ship");
        object.Add<SmoothMotion>();
        auto& ship = object.Add<BG_FlyingSpaceShip>();
        ship.startTime = startTime;
        GameObject& picture = object.AddChild("Picture");
        picture.SetLocalScale({0.65f, 0.8f});
        ship.sr = &AddSprite(picture, nullptr, SortingLayers::Background1);
    }
}

GameObject& AddFlame(GameObject& ship, Vec2 nozzle, float heading) {
    GameObject& flame = ship.AddChild("Flame", nozzle);
    flame.SetLocalRotation(heading);
    AddSprite(flame, Picture("world/engine-flame"), SortingLayers::Background1);
    return flame;
}

void AddGreatShip(GameObject& world) {
    // Lowered, so that the ship's crossing at a height of 44 is just inside the view.
    GameObject& object = AddMover(world.AddChild("GreatShipLane", {0, -27.5f}), "GreatShip");
    auto& ship = object.Add<BG_SpaceShip>();
    ship.rb = &object.Add<Rigidbody>(BodyDefinition{.kinematic = true});
    ship.sr = &AddSprite(object, nullptr, SortingLayers::Background1);
    ship.SR_SpaceShipList = AtLeast(1, "world/great-ships");
    ship.GO_BoostEffectList = {&AddFlame(object, {0, -3.3f}, 90), &AddFlame(object, {-8.1f, 0.1f}, 0)};
}

}  // namespace

void BuildSkyTraffic(GameObject& sky, GameObject& world) {
    AddRocket(sky, 14);
    AddWreck(sky, 26);
    AddFlyingShips(sky);
    AddGreatShip(world);
}

}  // namespace content
