/*
 * Tells the pool how to make two kinds of object and how many copies of each to keep: a stone
 * whose renderer starts without a picture, and the rubble, a particle system on the foreground
 * layer.
 */
#include "content/scenery/Stones.h"

#include "game/scenery/BackgroundStone.h"
#include "game/scenery/BackgroundStoneManager.h"
#include "game/scenery/ExplosionIceParticle.h"

namespace content {
namespace {

constexpr int kStoneCopies = 20;
// Asking for more copies than the manager has slots fails the build.
static_assert(kStoneCopies <= BackgroundStoneManager::kSlotCount);

void BuildStone(GameObject& object) {
    object.Add<BackgroundStone>().sr = &AddSprite(object, nullptr, SortingLayers::Background3);
}

void BuildRubble(GameObject& object) {
    auto& particles = object.Add<ParticleSystem>("rubble");
    particles.sortingLayer = SortingLayers::Foreground;
    // Taken from the stones' own constant, so the rubble stays one step above it if that changes.
    particles.sortingOrder = BackgroundStone::kOrderInFront + 1;
    object.Add<ExplosionIceParticle>().ps = &particles;
}

}  // namespace

void DefineStones(Pool& pool) {
    pool.Define(Kind::BackgroundStone, kStoneCopies, {"BackgroundStone", BuildStone});
    pool.Define(Kind::ExplosionIceParticle, 10, {"ExplosionIceParticle", BuildRubble});
}

}  // namespace content
