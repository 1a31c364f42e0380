/*
 * Builds the hero's three orbs as children of the scene and stores each one in the hero's script.
 * Player::instance is used by all three builders, so it must be set before BuildOrbs runs. Each
 * builder adds the orb's script, fills it with pointers to the parts as they are made, and
 * switches the finished orb off.
 */
#include "content/fighters/Orbs.h"

#include "content/attacks/AttackParts.h"
#include "engine/animation/PropertyAnimator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/fighters/GroundShadow.h"
#include "game/fighters/MechOrb.h"
#include "game/fighters/MechOrb_Blast.h"
#include "game/fighters/MechOrb_LightningBall.h"
#include "game/fighters/OrbFollowing.h"
#include "game/fighters/Player.h"

namespace content {
namespace {

// It does not bounce: the blast orb that drops must come to rest on the floor, not at the top of a hop.
constexpr BodyDefinition kFloating{.gravityScale = 0, .angularDrag = 0, .material = {.friction = 0.5f, .bounce = 0}};
constexpr float kOrbRadius = 1.2f;
// Under the height at which its dive strikes: it smashes into the floor a little.
constexpr float kCompanionRadius = 0.9f;
// The shock reaches much farther than the orb itself: 5 units, against a body of 0.9.
constexpr float kImpactRadius = 5;
constexpr float kBeamLength = 30;
constexpr float kBeamWidth = 1.2f;

// Nothing pulls this body down, so a dive or a drop has to be started by the orb's script.
Rigidbody& AddOrbBody(GameObject& object, float radius = kOrbRadius) {
    auto& body = object.Add<Rigidbody>(kFloating);
    AddSolid<CircleCollider>(object, radius);
    return body;
}

/// A circle about the orb, drawn behind it, that marks the reach of a strike.
SpriteRenderer& AddCircleZone(GameObject& object, std::string name) {
    return AddSprite(object.AddChild(std::move(name)), Picture("attacks/orb/circle-zone"), SortingLayers::Shots, -1);
}

void BuildCompanionOrb(GameObject& object) {
    auto& orb = object.Add<MechOrb>();
    orb.rb = &AddOrbBody(object, kCompanionRadius);
    AddPicture(object, "Ball", "orb/companion", 2);

    GameObject& gauge = object.AddChild("Armor");
    for (int segment = 0; segment < 3; ++segment) {
        GameObject& arc = AddPicture(gauge, "Seg" + std::to_string(segment + 1), "orb/gage-segment", 3);
        // The three arcs share one picture and are turned by 0, -120 and -240 degrees, which
        // spreads them evenly round the ring.
        arc.SetLocalRotation(-120.f * static_cast<float>(segment));
        arc.opacity = 0;
    }
    // Sits on the parent of the arcs and is added after them, so they exist by the time the
    // animator does.
    orb.AT_MechOrbArmorControl = &gauge.Add<PropertyAnimator>("orb-armour");

    GameObject& shadow = object.AddChild("Shadow");
    shadow.Add<GroundShadow>(2.4f);
    orb.TF_Shadow = &shadow;

    // The shock of its dive, which stuns whom it hits.
    GameObject& impact = object.AddChild("Impact");
    AddTrigger<CircleCollider>(impact, kImpactRadius, Layers::HeroAttacks);
    impact.tag = Tags::ShockStunZone;
    orb.SCRT_AttackInfo[0] = &impact.Add<AttackInfo>();
    orb.GO_SkillContainerList[0] = &impact;
    // Switched off separately from the orb, so that waking the orb does not set off the shock as
    // well.
    impact.SetActive(false);

    object.SetActive(false);
    Player::instance->SCRT_MechOrb = &orb;
}

void BuildBlastOrb(GameObject& object) {
    auto& orb = object.Add<MechOrb_Blast>();
    orb.rb = &AddOrbBody(object);
    orb.SR_ElectricLineShooter = &AddSprite(object, Picture("attacks/orb/blaster-idle"), SortingLayers::Shots, 2);
    orb.SR_AttackZone = &AddCircleZone(object, "Warning");
    // Only the renderer is off. The circle's object stays active, so enabling the renderer is
    // enough to show it.
    orb.SR_AttackZone->SetEnabled(false);

    GameObject& beam = AddPicture(object, "Beam", "orb/beam", 1);
    // Two switches keep the beam idle: zero opacity hides it, and the disabled collider below
    // keeps it from hitting. Its object stays active under the orb.
    beam.opacity = 0;
    beam.layer = Layers::HeroAttacks;
    beam.tag = Tags::LightingStunZone;
    orb.COL_Attack = &AddTrigger<BoxCollider>(beam, Vec2{kBeamLength, kBeamWidth}, Layers::HeroAttacks);
    // A box is centred on its offset, so half the length puts its near end at the orb: 30 long
    // with its centre at 15, it covers 0 to 30. The cast holds because the line above has just
    // made a BoxCollider.
    static_cast<BoxCollider*>(orb.COL_Attack)->offset = {kBeamLength / 2, 0};
    orb.COL_Attack->SetEnabled(false);
    orb.AT_BlastBeam = &beam.Add<PropertyAnimator>("blast-beam");
    orb.SCRT_AttackInfo = &beam.Add<AttackInfo>();
    // The beam's values are fixed here and do not come from a tuning table.
    orb.SCRT_AttackInfo->kindOfWeapon = WeaponFamily::Gadget;
    orb.SCRT_AttackInfo->power = 60;
    orb.SCRT_AttackInfo->time = 1;
    orb.SCRT_AttackInfo->chance = 30;

    Player& hero = *Player::instance;
    orb.SCRT_ParentCharacter = &hero;
    orb.TF_ParentCharacter = hero.tf;
    orb.mechOrbStandingPos = OrbFollowing::kStandingPos;
    orb.rotationSpeed = 240;
    orb.hitForce = 40;

    object.SetActive(false);
    hero.SCRT_MechOrb_Blast = &orb;
}

void BuildLightningBallOrb(GameObject& object) {
    auto& orb = object.Add<MechOrb_LightningBall>();
    // The attack's values sit on the orb itself, where the other two orbs keep theirs on a child.
    orb.SCRT_CircleElectricAttackInfo = &object.Add<AttackInfo>();
    orb.rb = &AddOrbBody(object);
    AddParticles(object, "wake-hero");

    GameObject& picture = object.AddChild("Picture");
    orb.TF_IMG_FlyingRobot = &picture;
    orb.SR_IMG_FlyingRobot = &AddSprite(picture, Picture("attacks/orb/idle"), SortingLayers::Shots, 2);
    // Turned back into the orb, since the shot leaves against its facing.
    GameObject& muzzle = picture.AddChild("Muzzle", {2.2f, 0});
    muzzle.SetLocalRotation(180);
    orb.TF_ShootingAngle = &muzzle;

    orb.IMG_AttackRange = &AddCircleZone(object, "Range");
    orb.IMG_AttackRange->SetEnabled(false);
    orb.SR_CircleAttackZone = &AddCircleZone(object, "Warning");
    // Hidden by its alpha while its renderer stays on, unlike the range circle above. Showing it
    // takes a change of colour, not SetEnabled.
    orb.SR_CircleAttackZone->color.a = 0;
    orb.PS_ElectricCircle = AddParticles(object, "orb-circle", 3).Get<ParticleSystem>();

    object.SetActive(false);
    Player::instance->SCRT_MechOrb_LightningBall = &orb;
}

}  // namespace

// The three builders share nothing but the hero, so their order does not matter.
void BuildOrbs(GameObject& scene) {
    BuildCompanionOrb(scene.AddChild("MechOrb"));
    BuildBlastOrb(scene.AddChild("MechOrb_Blast"));
    BuildLightningBallOrb(scene.AddChild("MechOrb_LightningBall"));
}

}  // namespace content
