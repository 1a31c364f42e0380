/*
 * Gives the pool the short-lived effects of a fight. Those that only play particles are rows of a
 * table, and a single loop turns each row into a kind. The hit, the debris and the ground crack
 * have scripts of their own and so have their own builders. AddEffect settles where particles are
 * drawn, and EndAfter sets the timer that switches an object off again.
 */
#include "content/effects/EffectKinds.h"

#include "game/scenery/ExplosionParticle.h"
#include "game/scenery/GroundCrack.h"
#include "game/scenery/HitBurst.h"
#include "game/scenery/OnlyOnEnableForObject.h"

namespace content {
namespace {

/// From back to front: the flash of a hit must never be lost in smoke, nor a fighter in his own spell.
enum class Depth { BehindFighters, Dust, Debris, Smoke, Sparks, Flash };

/// A kind that only plays an effect and goes back to the pool.
struct PlainEffect {
    Kind kind;
    Depth depth;
    // The name of the pooled object; the next field is the name of the particle effect it plays.
    const char* name;
    const char* effect;
    // Time until the object is switched off. It should leave the particles time to finish.
    float seconds;
    int copies;
};

constexpr PlainEffect kPlainEffects[] = {
    {Kind::Dust, Depth::Dust, "Dust", "dust", 0.6f, 60},
    {Kind::Blast, Depth::Smoke, "Blast", "blast", 1, 20},
    {Kind::GuardFlash, Depth::Flash, "GuardFlash", "guard-flash", 0.4f, 20},
    {Kind::GuardSparks, Depth::Sparks, "GuardSparks", "guard-sparks", 0.4f, 20},
    {Kind::Burst, Depth::Sparks, "Burst", "burst", 0.4f, 60},
    {Kind::Cast, Depth::BehindFighters, "Cast", "cast", 1, 4},
    {Kind::Vanish, Depth::Smoke, "Vanish", "vanish", 0.6f, 16},
    {Kind::ArmourHit, Depth::Flash, "ArmourHit", "armour-hit", 0.5f, 4},
    {Kind::Charged, Depth::Sparks, "Charged", "charged", 1, 3},
};

// The place in Depth is itself the sorting order: Dust gives 1 and Flash gives 5, so adding or
// moving a value shifts the others. BehindFighters also changes the layer.
ParticleSystem& AddEffect(GameObject& object, const char* effect, Depth depth) {
    auto& particles = object.Add<ParticleSystem>(effect);
    particles.sortingLayer = depth == Depth::BehindFighters ? SortingLayers::Warnings : SortingLayers::Effects;
    particles.sortingOrder = static_cast<int>(depth);
    return particles;
}

void EndAfter(GameObject& object, float seconds) {
    object.Add<OnlyOnEnableForObject>().deActiveTimer = seconds;
}

void BuildHit(GameObject& object) {
    auto& hit = object.Add<HitBurst>();
    hit.PS_Sparks = &AddEffect(object, "hit", Depth::Flash);
    hit.PS_Ketchup = &AddEffect(object, "hit-red", Depth::Flash);
    // Neither starts by itself, so the script can choose which of the two to play.
    hit.PS_Sparks->playOnEnable = hit.PS_Ketchup->playOnEnable = false;
    EndAfter(object, 0.4f);
}

void BuildDebris(GameObject& object) {
    object.Add<ExplosionParticle>().ps = &AddEffect(object, "debris", Depth::Debris);
    EndAfter(object, 5);
}

// No timer is added, unlike in the other builders here.
void BuildGroundCrack(GameObject& object) {
    object.Add<GroundCrack>().sr = &AddSprite(object, nullptr, SortingLayers::FloorMarks);
}

}  // namespace

void DefineEffects(Pool& pool) {
    for (const PlainEffect& plain : kPlainEffects) {
        // The builder runs later and holds only a reference to its row. That works because the
        // table is a constant that lasts as long as the program; a local table would leave the
        // reference dangling.
        const auto build = [&plain](GameObject& object) {
            AddEffect(object, plain.effect, plain.depth);
            EndAfter(object, plain.seconds);
        };
        pool.Define(plain.kind, plain.copies, {plain.name, build});
    }
    pool.Define(Kind::Hit, 60, {"Hit", BuildHit});
    pool.Define(Kind::ExplosionParticle, 100, {"ExplosionParticle", BuildDebris});
    pool.Define(Kind::GroundCrack, 100, {"GroundCrack", BuildGroundCrack});
}

}  // namespace content
