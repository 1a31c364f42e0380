#include "content/attacks/GemKind.h"

#include "game/attacks/Gem.h"
#include "game/fighters/GroundShadow.h"

namespace content {
namespace {

void BuildGem(GameObject& object) {
    auto& gem = object.Add<Gem>();
    // Any heavier, and it would fall through the floor before its collider comes on.
    gem.rb = &object.Add<Rigidbody>(
        BodyDefinition{.gravityScale = 3, .angularDrag = 1.5f, .material = {.friction = 0.5f, .bounce = 0.5f}});
    gem.col = &AddSolid<CircleCollider>(object, 0.7f, Layers::Gems);
    gem.sr = &AddSprite(object, nullptr, SortingLayers::Shots);
    object.Add<GroundShadow>(1.8f);
}

}  // namespace

void DefineGem(Pool& pool) {
    pool.Define(Kind::Gem, 16, {"Gem", BuildGem});
}

}  // namespace content
