/*
 * Builds the templates of the things that fly: arrows, grenades, lightning balls, energy balls and
 * homing missiles. Most start from AddShot, which gives a script, its record, a weightless body
 * and a round trigger, and then add their pictures. Arrows and lightning balls carry a look for
 * each side, and the others have just one. DefineShots ties each builder to its Kind in the pool.
 */
#include "content/attacks/AttackKinds.h"
#include "content/attacks/AttackParts.h"
#include "engine/animation/PropertyAnimator.h"
#include "game/attacks/Arrow1.h"
#include "game/attacks/Arrow2.h"
#include "game/attacks/EnergeBall.h"
#include "game/attacks/Grenade.h"
#include "game/attacks/HommingMagic1.h"
#include "game/attacks/HommingMagic2.h"
#include "game/attacks/HommingMagic3.h"
#include "game/attacks/LightningBall.h"
#include "game/core/Palette.h"

namespace content {
namespace {

// The radii are those of the colliders. Pictures are scaled apart from them, so changing a radius
// changes what is hit, and not always what is seen.
constexpr float kSmallRadius = 0.5f;
constexpr float kLargeRadius = 1.5f;

/// Small dark things need it to be noticed in a crowd.
GameObject& AddDangerGlow(GameObject& parent, Vec2 size) {
    auto& glow = AddSprite(parent.AddChild("Glow"), Picture("attacks/glow"), SortingLayers::Shots, -1);
    glow.color = Palette::Red;
    glow.size = size;
    return glow.Object();
}

void BuildArrow(GameObject& object) {
    auto& arrow = AddShot<Arrow1>(object, kSmallRadius, Layers::EnemyAttacks);
    arrow.sr = &AddSprite(object, Picture("attacks/arrow"), SortingLayers::Shots);
    AddSideLooks(arrow, object, [](GameObject& look, const SideStyle& side) {
        constexpr Vec2 kNock{-1.9f, 0};
        AddTrail(look, side.arrowTrail, 0.9f, 0.16f).SetLocalPosition(kNock);
    });
    // Only the enemies' look gets the glow. This must follow AddSideLooks, which sets
    // GO_EnemyLook.
    AddDangerGlow(*arrow.GO_EnemyLook, {4.4f, 1.8f}).SetLocalPosition({-0.6f, 0});
}

// A stuck arrow is only a picture with a script and an animation: it has no body, collider or
// attack record, so it can hit nothing.
void BuildStuckArrow(GameObject& object) {
    object.Add<Arrow2>();
    AddPicture(object, "Shaft", "stuck-arrow");
    object.Add<PropertyAnimator>("stuck-arrow");
}

void BuildGrenade(GameObject& object) {
    constexpr float kEnlarged = 1.5f;
    // A grenade takes AddAttack and not AddShot, because AddBombBody brings a body that falls and
    // a solid collider in place of the weightless body and trigger.
    auto& grenade = AddAttack<Grenade>(object);
    AddBombBody(grenade, kSmallRadius);
    grenade.sr = &AddSprite(object.AddChild("Shell"), Picture("gear/grenade"), SortingLayers::Shots);
    // Only the shell's child is enlarged; the collider on the object keeps its radius of 0.5.
    grenade.sr->tf->SetLocalScale(kEnlarged);

    AddDangerGlow(object, {3.2f, 3.2f});
    AddParticles(object, "fuse", 1).SetLocalPosition({0, 0.7f});
}

// Both sizes share this builder. The script type is a template parameter because each size has a
// script of its own, and the radius sets the trigger, the scale of the look and the width of the
// trail.
template <class Ball>
void BuildLightningBall(GameObject& object, float radius) {
    auto& ball = AddShot<Ball>(object, radius, Layers::EnemyAttacks, Tags::LightingStunZone);
    // The radius is captured by value. For the large ball the scale is 1.5 / 1.5 = 1; for the
    // small one 0.5 / 1.5 is about 0.33, which the floor lifts to 0.45.
    AddSideLooks(ball, object, [radius](GameObject& look, const SideStyle& side) {
        // The pictures are drawn for the large ball. The small one's are a little generous, to stay readable.
        look.SetLocalScale(std::max(radius / kLargeRadius, 0.45f));
        AddCrackle(look, "lightning-ball/" + side.name);
        AddTrail(look, side.lightningTrail, 1.5f * radius, 0.25f);
        AddParticles(look, "wake-" + side.name);
    });
}

void BuildEnergyBall(GameObject& object) {
    auto& ball = AddShot<EnergeBall>(object, kLargeRadius, Layers::HeroAttacks, Tags::AttackZone);
    // AddShot returns just the script, so the collider it added is fetched back from the object.
    // This has to come after AddShot.
    ball.col = object.Get<Collider>();
    ball.SCRT_AttackInfo->kindOfWeapon = WeaponFamily::Staff;
    GameObject& look = object.AddChild("Look");
    AddPicture(look, "Vortex", "energy-ball/vortex");
    AddPicture(look, "Core", "energy-ball/core", 1);
    // The wake belongs to the object and not to Look, so whatever is done to Look leaves it alone.
    AddParticles(object, "wake-gold");
    object.Add<PropertyAnimator>("energy-ball");
}

// The two enemy missiles differ from the hero's in layer and tag: theirs is EnemyAttacks with no
// tag, and the hero's is HeroAttacks with AttackZone. Their red or violet looks do not decide whom
// they hit.
void BuildCloakBossMissile(GameObject& object) {
    AddShot<HommingMagic1>(object, kSmallRadius, Layers::EnemyAttacks);
    AddPicture(object, "Head", "missiles/hex");
    AddTrail(object, "hex", 1.1f, 0.35f);
    AddParticles(object, "wake-enemy");
}

void BuildHeroMissile(GameObject& object) {
    AddShot<HommingMagic2>(object, kSmallRadius, Layers::HeroAttacks, Tags::AttackZone);
    AddPicture(object, "Head", "missiles/dart");
    AddTrail(object, "gold", 0.6f, 0.25f);
    AddParticles(object, "wake-gold");
}

void BuildEnemyMissile(GameObject& object) {
    AddShot<HommingMagic3>(object, kSmallRadius, Layers::EnemyAttacks);
    AddPicture(object, "Head", "missiles/seeker");
    AddTrail(object, "danger", 0.9f, 0.18f);
    AddParticles(object, "wake-enemy");
}

}  // namespace

void DefineShots(Pool& pool) {
    pool.Define(Kind::Arrow1, 50, {"Arrow1", BuildArrow});
    pool.Define(Kind::Arrow2, 40, {"Arrow2", BuildStuckArrow});
    pool.Define(Kind::Grenade, 40, {"Grenade", BuildGrenade});
    // A template's builder takes only the object, so these lambdas supply the radius. The script
    // and the radius must be changed together, since nothing else ties a size to its script.
    pool.Define(Kind::LightningBall, 50,
                {"LightningBall", [](GameObject& object) { BuildLightningBall<LightningBall>(object, kLargeRadius); }});
    pool.Define(Kind::SmallLightningBall, 50, {"SmallLightningBall", [](GameObject& object) {
                                                   BuildLightningBall<SmallLightningBall>(object, kSmallRadius);
                                               }});
    pool.Define(Kind::EnergeBall, 32, {"EnergeBall", BuildEnergyBall});
    pool.Define(Kind::HommingMagic1, 10, {"HommingMagic1", BuildCloakBossMissile});
    pool.Define(Kind::HommingMagic2, 36, {"HommingMagic2", BuildHeroMissile});
    pool.Define(Kind::HommingMagic3, 50, {"HommingMagic3", BuildEnemyMissile});
}

}  // namespace content
