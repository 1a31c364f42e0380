/*
 * Makes the pieces that templates of attacks share: a bomb's body, the two looks of an attack, and
 * the pictures, crackles, trails and particles that are drawn among the shots. Each of the drawn
 * pieces is a new child in the Shots sorting layer, returned so that the caller can place or scale
 * it. The order within that layer decides what covers what.
 */
#include "content/attacks/AttackParts.h"

#include "engine/draw/Flipbook.h"
#include "engine/draw/TrailRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "game/fighters/GroundShadow.h"

namespace content {
namespace {

constexpr float kCracklesPerSecond = 20;
// Trails lie under particles, at -1 by default, and under pictures, at 0 by default.
constexpr int kTrailOrder = -2;

GameObject& AmongShots(Renderer& renderer, int order) {
    renderer.sortingLayer = SortingLayers::Shots;
    renderer.sortingOrder = order;
    return renderer.Object();
}

}  // namespace

void AddBombBody(Bomb& bomb, float radius) {
    GameObject& object = bomb.Object();
    // The bead's five grenades spread about 10 each way: with this reach they overlap, yet spare the view's edges.
    bomb.expolosionRange = 7;
    bomb.rb = &object.Add<Rigidbody>(
        BodyDefinition{.gravityScale = 2, .angularDrag = 2, .material = {.friction = 0.4f, .bounce = 0.4f}});
    // No layer is given, so the whole object goes on Bodies, the layer that meets the floor;
    // without that the bomb could not bounce.
    AddSolid<CircleCollider>(object, radius);
    object.Add<GroundShadow>(3 * radius);
    bomb.SR_ExplosionZone =
        &AddSprite(object.AddChild("Reach"), Picture("attacks/blast-warning"), SortingLayers::Warnings);
}

// Both looks are built at once, and `build` runs twice before this returns. The style it receives
// is a temporary, so a builder must copy any name it wants to keep.
void AddSideLooks(Attack& attack, GameObject& parent, const std::function<void(GameObject&, const SideStyle&)>& build) {
    const auto addLook = [&](const SideStyle& style) {
        GameObject& look = parent.AddChild(style.name);
        build(look, style);
        // Both looks start hidden, so a spawned attack shows neither until the one for its side is
        // switched on.
        look.SetActive(false);
        return &look;
    };
    attack.GO_HeroLook = addLook({.name = "hero", .lightningTrail = "lightning", .arrowTrail = "gold"});
    attack.GO_EnemyLook = addLook({.name = "enemy", .lightningTrail = "danger", .arrowTrail = "danger"});
}

GameObject& AddPicture(GameObject& parent, const std::string& childName, const std::string& picture, int order) {
    return AddSprite(parent.AddChild(childName), Picture("attacks/" + picture), SortingLayers::Shots, order).Object();
}

GameObject& AddCrackle(GameObject& parent, const std::string& folder) {
    return AmongShots(parent.AddChild("Crackle").Add<Flipbook>("attacks/" + folder, kCracklesPerSecond), 0);
}

GameObject& AddTrail(GameObject& parent, const std::string& ribbon, float width, float seconds) {
    auto& trail = parent.AddChild("Trail").Add<TrailRenderer>();
    trail.sprite = Picture("attacks/trails/" + ribbon);
    trail.width = width;
    trail.time = seconds;
    return AmongShots(trail, kTrailOrder);
}

GameObject& AddParticles(GameObject& parent, const std::string& effect, int order) {
    return AmongShots(parent.AddChild("Particles").Add<ParticleSystem>("attacks/" + effect), order);
}

}  // namespace content
