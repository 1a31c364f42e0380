/*
 * Builds the templates that have to do with beads: the dropped bead, the shield and the turret,
 * which go into the pool, and the bead in two halves, which is built straight onto an object. Both
 * kinds of bead share one look and one radius, and both are triggers on the Pickups layer, which
 * meets the hero's hit box. Sprites that differ from one use to the next are left null here.
 */
#include "content/attacks/AttackKinds.h"
#include "content/attacks/AttackParts.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/attacks/AdvBeadItem.h"
#include "game/attacks/BeadItem.h"
#include "game/attacks/GeneralShootingMachine.h"
#include "game/attacks/LightningShield.h"
#include "game/fighters/GroundShadow.h"

namespace content {
namespace {

constexpr float kBeadRadius = 1;

/// Makes the object a bead that bobs before its rays. The result shows the bead itself.
SpriteRenderer& AddBeadLook(GameObject& object, const Sprite* icon) {
    GameObject& look = object.AddChild("Look");
    AddPicture(look, "Rays", "bead-rays");
    AddParticles(look, "bead-glints", 2);
    object.Add<GroundShadow>(2.2f);
    // The animator sits on the object and not on the look, so its paths start one level above the
    // bobbing pieces.
    object.Add<PropertyAnimator>("bead");
    return AddSprite(look.AddChild("Icon"), icon, SortingLayers::Shots, 1);
}

void BuildBead(GameObject& object) {
    auto& bead = object.Add<BeadItem>();
    bead.rb = &object.Add<Rigidbody>(BodyDefinition{.drag = 1});
    bead.col = &AddTrigger<CircleCollider>(object, kBeadRadius, Layers::Pickups);
    // The icon is empty until the bead is given one; only the rays and glints have their pictures
    // already.
    bead.SR_Icon = &AddBeadLook(object, nullptr);
}

void BuildShield(GameObject& object) {
    auto& shield = object.Add<LightningShield>();
    object.Add<SmoothMotion>();
    shield.GO_Shield = &object.AddChild("Whole");
    AddPicture(*shield.GO_Shield, "Bubble", "shield/bubble");
    AddPicture(*shield.GO_Shield, "Arcs", "shield/arcs", 1);
    shield.GO_Shield->Add<PropertyAnimator>("lightning-shield");
    // The breaking effect hangs beside the whole shield and not inside it, so it can still show
    // when GO_Shield is switched off.
    shield.GO_BrokenShield = &AddParticles(object, "shield-break");
}

void BuildTurret(GameObject& object) {
    auto& turret = object.Add<GeneralShootingMachine>();
    GameObject& gun = object.AddChild("Gun");
    turret.TF_ShootingMachine = &gun;
    // The body is on the gun, and the circle hangs from the turret itself, so a turning gun does
    // not turn the circle. Without gravity or angular drag, the gun neither falls nor has its spin
    // damped.
    turret.RB_ShootingMachine = &gun.Add<Rigidbody>(BodyDefinition{.gravityScale = 0, .angularDrag = 0});
    turret.SR_ShootingMachine = &AddSprite(gun, nullptr, SortingLayers::Shots, 2);
    turret.TF_CircleParticle = &AddPicture(object, "Circle", "turret/circle", -3);
    turret.TF_CircleParticle->Add<PropertyAnimator>("turret-circle");
}

}  // namespace

void DefineBeads(Pool& pool) {
    pool.Define(Kind::BeadItem, 50, {"BeadItem", BuildBead});
    pool.Define(Kind::LightningShield, 4, {"LightningShield", BuildShield});
    pool.Define(Kind::GeneralShootingMachine, 6, {"GeneralShootingMachine", BuildTurret});
}

void BuildAdvBeadItem(GameObject& object) {
    auto& bead = object.Add<AdvBeadItem>();
    bead.col = &AddTrigger<CircleCollider>(object, kBeadRadius, Layers::Pickups);
    // The collider starts disabled, so the bead cannot be picked up until something turns it on.
    bead.col->SetEnabled(false);
    // The loop variable is a reference to the pointer, so that the assignment fills the array.
    // Both children are called Half, so tell them apart by index and not by name.
    for (Transform*& half : bead.TF_Halves) half = &AddPicture(object, "Half", "split-bead/half", 1);
    // One picture serves both halves: the second is the first, flipped by a negative scale.
    bead.TF_Halves[1]->SetLocalScale(-1);
    bead.TF_Whole = &object.AddChild("Whole");
    // The look, its shadow and its animator all go on Whole, so they come and go with it and leave
    // the halves alone.
    AddBeadLook(*bead.TF_Whole, Picture("attacks/split-bead/whole"));

    bead.SR_LightningLineEffect = AddPicture(object, "Line", "split-bead/line").Get<SpriteRenderer>();
    // The line repeats its picture along its length instead of stretching it.
    bead.SR_LightningLineEffect->fit = SpriteRenderer::Fit::Tile;
}

}  // namespace content
