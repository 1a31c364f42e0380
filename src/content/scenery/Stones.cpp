#include "content/scenery/Stones.h"

#include "game/scenery/BackgroundStone.h"
#include "game/scenery/BackgroundStoneManager.h"
#include "game/scenery/ExplosionIceParticle.h"

namespace content {
namespace {

constexpr int kStoneCopies = 20;
static_assert(kStoneCopies <= BackgroundStoneManager::kSlotCount);

void BuildStone(GameObject& object) {
    auto& stone = object.Add<BackgroundStone>();
    stone.sr = &AddSprite(object, nullptr, SortingLayers::Background3);
    stone.SR_Skylight = &AddSprite(object, nullptr, SortingLayers::Background3, BackgroundStone::kOrderBehind);
    stone.SR_Skylight->blend = Blend::Additive;
}

void BuildRubble(GameObject& object) {
    auto& particles = object.Add<ParticleSystem>("rubble");
    particles.sortingLayer = SortingLayers::Foreground;
    particles.sortingOrder = BackgroundStone::kOrderInFront + 1;
    object.Add<ExplosionIceParticle>().ps = &particles;
}

}  // namespace

void DefineStones(Pool& pool) {
    pool.Define(Kind::BackgroundStone, kStoneCopies, {"BackgroundStone", BuildStone});
    pool.Define(Kind::ExplosionIceParticle, 10, {"ExplosionIceParticle", BuildRubble});
}

}  // namespace content
