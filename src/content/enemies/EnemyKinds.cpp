/*
 * Gives the pool the ordinary enemies and a box that counts as one. The enemies differ here only
 * in script, number and count, except for two that Electrify dresses with sparks after their body
 * is built. The box does not use the common body, so BuildBox adds by hand what it needs to be hit
 * as an enemy.
 */
#include "content/enemies/EnemyKinds.h"

#include "content/enemies/EnemyBody.h"
#include "game/enemies/Enemy0.h"
#include "game/enemies/Enemy1.h"
#include "game/enemies/Enemy10.h"
#include "game/enemies/Enemy11.h"
#include "game/enemies/Enemy12.h"
#include "game/enemies/Enemy13.h"
#include "game/enemies/Enemy14.h"
#include "game/enemies/Enemy15.h"
#include "game/enemies/Enemy16.h"
#include "game/enemies/Enemy17.h"
#include "game/enemies/Enemy18.h"
#include "game/enemies/Enemy19.h"
#include "game/enemies/Enemy2.h"
#include "game/enemies/Enemy20.h"
#include "game/enemies/Enemy5.h"
#include "game/enemies/Enemy9.h"
#include "game/enemies/UnknownBox.h"
#include "game/fighters/GroundShadow.h"
#include "game/fighters/rig/Figure.h"

namespace content {
namespace {

constexpr Vec2 kBoxSize{3.25f, 3.25f};

// The sparks hang on a point of the rig and so follow the hand. The rig's points must exist by
// then, which holds when this runs as part of a dress function.
ParticleSystem& AddSparks(Brawler& brawler, RigPoint hand, const std::string& effect) {
    auto& sparks = brawler.at->points[hand]->AddChild("Sparks").Add<ParticleSystem>(effect);
    sparks.sortingLayer = brawler.sortingLayer;
    sparks.sortingOrder = FigureOrder::kSwing;
    return sparks;
}

// Each hand gets the idle sparks, and the near hand a second system for the charge. Only that one
// is kept from playing on enable and handed to the script, which can start it when needed.
void Electrify(Brawler& brawler) {
    for (const RigPoint hand : {kNearHand, kFarHand}) AddSparks(brawler, hand, "bracers-idle");
    brawler.PS_ElectricParticle = &AddSparks(brawler, kNearHand, "bracers-charge");
    brawler.PS_ElectricParticle->playOnEnable = false;
}

void BuildBox(GameObject& object) {
    auto& box = object.Add<UnknownBox>();
    box.hp = 300;
    // Half the width, 3.25 / 2 = 1.625, so it is a reach from the centre and not a full size.
    box.hitSize = kBoxSize.x / 2;
    // BuildEnemyBody does this for the other enemies; here the number comes from the script's own
    // constant.
    object.Add<EnemySelecter>(UnknownBox::kEnemyNumber);
    object.Add<Rigidbody>(BodyDefinition{.gravityScale = 4, .fixedRotation = true, .material = {.bounce = 0.2f}});
    object.tag = Tags::Enemy;
    // Two boxes of the same size: the trigger on the root takes the hits, and the solid one on the
    // child gives the box its body.
    AddTrigger<BoxCollider>(object, kBoxSize, Layers::EnemyHitBoxes);
    AddSolid<BoxCollider>(object.AddChild("Body"), kBoxSize);
    AddSprite(object, Picture("fighter/box"), SortingLayers::Enemy);
    object.AddChild("Shadow").Add<GroundShadow>(2 * kBoxSize.x);
}

}  // namespace

// The counts cover the most that the waves bring between two empty fields, and the corpses that still lie about.
void DefineEnemies(Pool& pool) {
    // The enemy's number comes before the count, and both are plain integers, so swapping them
    // would still compile. With no dress function given, DefineEnemy skips that step.
    DefineEnemy<Enemy0>(pool, Kind::Enemy0, 0, 50);
    DefineEnemy<Enemy1>(pool, Kind::Enemy1, 1, 35);
    DefineEnemy<Enemy2>(pool, Kind::Enemy2, 2, 4);
    DefineEnemy<Enemy5>(pool, Kind::Enemy5, 5, 25);
    DefineEnemy<Enemy9>(pool, Kind::Enemy9, 9, 20);
    DefineEnemy<Enemy10>(pool, Kind::Enemy10, 10, 6);
    DefineEnemy<Enemy11>(pool, Kind::Enemy11, 11, 4);
    DefineEnemy<Enemy12>(pool, Kind::Enemy12, 12, 4);
    DefineEnemy<Enemy13>(pool, Kind::Enemy13, 13, 4, Electrify);
    DefineEnemy<Enemy14>(pool, Kind::Enemy14, 14, 4);
    DefineEnemy<Enemy15>(pool, Kind::Enemy15, 15, 4);
    DefineEnemy<Enemy16>(pool, Kind::Enemy16, 16, 4);
    DefineEnemy<Enemy17>(pool, Kind::Enemy17, 17, 4);
    DefineEnemy<Enemy18>(pool, Kind::Enemy18, 18, 4);
    DefineEnemy<Enemy19>(pool, Kind::Enemy19, 19, 4, Electrify);
    DefineEnemy<Enemy20>(pool, Kind::Enemy20, 20, 4);
    // Waves do not wait for anything with "Obj" in its name.
    pool.Define(Kind::UnknownBox, 2, {"EnemyObjBox", BuildBox});
}

}  // namespace content
