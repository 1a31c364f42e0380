#include "content/scenery/SkyTraffic.h"

#include "content/PictureLists.h"
#include "game/scenery/BG_FallingSpaceShip.h"
#include "game/scenery/BG_FlyingSpaceShip.h"
#include "game/scenery/BG_Roket.h"
#include "game/scenery/BG_SpaceShip.h"
#include "game/scenery/dressing/AreaDressing.h"

namespace content {
namespace {

constexpr Vec2 kOutOfSight{0, -1000};

/// A hull takes the colour of the air, which sets it far back.
SpriteRenderer& AddHull(GameObject& object, const Sprite* picture = nullptr) {
    SpriteRenderer& hull = AddSprite(object, picture, SortingLayers::Background1);
    AreaDressing::instance->ships.push_back(&hull);
    return hull;
}

void AddRocket(GameObject& sky, int startTime) {
    GameObject& rocket = sky.AddChild("Rocket", kOutOfSight);
    rocket.Add<SmoothMotion>();
    rocket.Add<BG_Roket>().startTime = startTime;
    AddHull(rocket, Picture("world/rocket"));
}

void AddWreck(GameObject& sky, int startTime) {
    // Lifted, so that the largest wreck is still out of sight where it waits.
    GameObject& wreck = sky.AddChild("WreckLane", {0, 3}).AddChild("Wreck", kOutOfSight);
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
    for (const int startTime : {0, 8}) {
        GameObject& object = lane.AddChild("Ship", kOutOfSight);
        object.Add<SmoothMotion>();
        auto& ship = object.Add<BG_FlyingSpaceShip>();
        ship.startTime = startTime;
        GameObject& picture = object.AddChild("Picture");
        picture.SetLocalScale({0.65f, 0.8f});
        ship.sr = &AddHull(picture);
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
    GameObject& object = world.AddChild("GreatShipLane", {0, -27.5f}).AddChild("GreatShip", kOutOfSight);
    auto& ship = object.Add<BG_SpaceShip>();
    ship.rb = &object.Add<Rigidbody>(BodyDefinition{.kinematic = true});
    ship.sr = &AddHull(object);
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
