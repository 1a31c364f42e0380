#include "content/bosses/MechBombs.h"

#include "content/attacks/AttackParts.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/bosses/MechBomb.h"
#include "game/bosses/MechBombGenerator.h"

namespace content {
namespace {

constexpr float kBombRadius = 0.8f;
constexpr Vec2 kLamp{0, 0.45f};
// It flies along the top edge of the view, and hangs below it, clear of the score.
constexpr Vec2 kHull{0, -4};
constexpr float kJetsApart = 2.1f;
constexpr float kJetsBelow = -0.3f;

void BuildBomb(GameObject& object) {
    auto& bomb = AddAttack<MechBomb>(object);
    AddBombBody(bomb, kBombRadius);
    // Dropped from the top of the view, a bomb with a grenade's bounce would go off above it.
    bomb.rb->SetMaterial({.friction = 0.6f, .bounce = 0.08f});
    bomb.SR_ExplosionZone->sprite = Picture("bosses/bombs/warning");
    AddSprite(object.AddChild("Shell"), Picture("bosses/bombs/bomb"), SortingLayers::Shots);
    bomb.SR_Lamp = &AddSprite(object.AddChild("Lamp", kLamp), Picture("bosses/bombs/lamp"), SortingLayers::Shots, 1);
}

void BuildCarrier(GameObject& object) {
    auto& carrier = object.Add<MechBombGenerator>();
    carrier.rb = &object.Add<Rigidbody>(BodyDefinition{.kinematic = true, .gravityScale = 0});

    GameObject& hull = object.AddChild("Hull", kHull);
    AddSprite(hull, Picture("bosses/bombs/carrier"), SortingLayers::Enemy, 1);
    for (const auto& [name, side] : {std::pair{"JetL", -1.f}, {"JetR", 1.f}}) {
        AddSprite(hull.AddChild(name, {side * kJetsApart, kJetsBelow}), Picture("bosses/bombs/flame"),
                  SortingLayers::Enemy);
    }
    object.Add<PropertyAnimator>("bomb-carrier");
}

}  // namespace

void DefineMechBombs(Pool& pool) {
    pool.Define(Kind::MechBomb, 4, {"MechBomb", BuildBomb});
    pool.Define(Kind::MechBombGenerator, 1, {"MechBombGenerator", BuildCarrier});
}

}  // namespace content
