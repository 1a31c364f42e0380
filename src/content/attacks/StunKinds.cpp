/*
 * Gives the pool three stun objects, each with a count, a name and a builder that fits out one
 * object. The trap is the one in two halves: its root has the rigidbody, the solid box, the shadow
 * and the picture, while the child has the attack script, the trigger and the animator, and
 * pointers join the two.
 */
#include "content/attacks/AttackKinds.h"
#include "content/attacks/AttackParts.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/attacks/ShockStunTrap.h"
#include "game/attacks/StunMarkers.h"
#include "game/fighters/GroundShadow.h"

namespace content {
namespace {

constexpr float kFieldRadius = 4;
constexpr Vec2 kTrapSize{2, 0.6f};

void BuildTrap(GameObject& object) {
    GameObject& field = object.AddChild("Field");
    auto& trap = AddAttack<ShockStunTrap>(field, Tags::ShockStunZone);
    trap.col = &AddTrigger<CircleCollider>(field, kFieldRadius, Layers::HeroAttacks);

    // The script sits on the child but needs the root's body and picture, so it is handed pointers
    // across the two objects.
    trap.GO_Parent = &object;
    trap.rb =
        &object.Add<Rigidbody>(BodyDefinition{.gravityScale = 3, .fixedRotation = true, .material = {.friction = 1}});
    AddSolid<BoxCollider>(object, kTrapSize);
    object.Add<GroundShadow>(2.6f);
    trap.SR_IMG_ShockStunTrap = &AddSprite(object, nullptr, SortingLayers::Shots, 1);

    trap.GO_Glow = &field.AddChild("Glow");
    AddSprite(trap.GO_Glow->AddChild("Dome"), Picture("attacks/trap/field"), SortingLayers::Warnings);
    AddPicture(*trap.GO_Glow, "Pulse", "trap/pulse");
    // The handler keeps a reference to the script, so the script must live as long as the
    // animator. Both sit on the child.
    trap.at = &field.Add<PropertyAnimator>("shock-trap").On("ColSwitch", [&trap](int on) { trap.ColSwitch(on); });
}

void BuildShockRing(GameObject& object) {
    object.Add<ShockStunRing>();
    object.Add<SmoothMotion>();
    GameObject& halo = AddPicture(object, "Halo", "stun/ring");
    // The stars are children of the halo, so they move and turn with it.
    for (const char* name : {"Star1", "Star2"}) AddPicture(halo, name, "stun/star", 1);
    object.Add<PropertyAnimator>("stun-ring");
}

void BuildLightningStun(GameObject& object) {
    object.Add<LightningStunEffect>();
    object.Add<SmoothMotion>();
    AddCrackle(object, "stun/arcs");
}

}  // namespace

void DefineStuns(Pool& pool) {
    pool.Define(Kind::ShockStunTrap, 1, {"ShockStunTrap", BuildTrap});
    pool.Define(Kind::ShockStunRing, 50, {"ShockStunRing", BuildShockRing});
    pool.Define(Kind::LightningStunEffect, 50, {"LightningStunEffect", BuildLightningStun});
}

}  // namespace content
