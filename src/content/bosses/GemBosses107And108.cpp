/*
 * Gives the pool two bosses and two kinds of shot, and puts the mech shield on a separate list of
 * prefabs. The bosses get their ornaments after the common body is built. The shots are made by
 * AddShot, which takes the radius, the layer and the tag, and then get their trails and pictures.
 * The shield is no shot: it is a script with a picture in two parts and an animator whose events
 * call back into it.
 */
#include "content/bosses/GemBosses107And108.h"

#include "content/attacks/AttackParts.h"
#include "content/bosses/Ornaments.h"
#include "content/enemies/EnemyBody.h"
#include "engine/animation/PropertyAnimator.h"
#include "engine/draw/TrailRenderer.h"
#include "game/bosses/Enemy107.h"
#include "game/bosses/Enemy108.h"
#include "game/bosses/MechShield.h"
#include "game/bosses/MechShieldPiece.h"
#include "game/bosses/PlasmaPulse.h"

namespace content {
namespace {

using enum Ornament::Mount;
using namespace OrnamentOrder;

// The trails are derived from these radii: 2 * 1.4 = 2.8 for the pulse and 2 * 0.7 = 1.4 for the
// plate, the full width of the circle that hits.
constexpr float kPulseRadius = 1.4f;
constexpr float kPlateRadius = 0.7f;

void DressGunner(Enemy107& boss) {
    boss.Trail_Body->color = Color::Hex(0xFF4F6E);
    AddOrnament(boss, "bosses/plasma/pack", Shoulder, kBehindBody);
    AddOrnament(boss, "bosses/plasma/visor", Head, kOnBody);
    AddOrnament(boss, "bosses/plasma/pauldron", Shoulder, kOnNearArm);
}

void DressCollector(Enemy108& boss) {
    boss.Trail_Body->color = Color::Hex(0xFFC53D);
    AddOrnament(boss, "bosses/shield/motor", Shoulder, kBehindBody);
    AddOrnament(boss, "bosses/shield/goggles", Head, kOnBody);
}

// Its spikes point where its balls will fly.
void BuildPulse(GameObject& object) {
    auto& pulse = AddShot<PlasmaPulse>(object, kPulseRadius, Layers::EnemyAttacks, Tags::LightingStunZone);
    // Two separate objects, so the script can show one set of spikes without the other. It is
    // given the objects, not their sprites.
    pulse.GO_Axes =
        &AddSprite(object.AddChild("Axes"), Picture("bosses/plasma/axes"), SortingLayers::Warnings).Object();
    pulse.GO_Diagonals =
        &AddSprite(object.AddChild("Diagonals"), Picture("bosses/plasma/diagonals"), SortingLayers::Warnings).Object();
    AddTrail(object, "danger", 2 * kPulseRadius, 0.2f);
    AddParticles(object, "wake-enemy");
    AddSprite(object.AddChild("Core"), Picture("bosses/plasma/pulse"), SortingLayers::Shots);
    AddSprite(object.AddChild("Swirl"), Picture("bosses/plasma/swirl"), SortingLayers::Shots, 1);
    object.Add<PropertyAnimator>("plasma-pulse");
}

// The script has no pointers to fill in here, so what AddShot returns is not kept.
void BuildShieldPlate(GameObject& object) {
    AddShot<MechShieldPiece>(object, kPlateRadius, Layers::EnemyAttacks, Tags::AttackZone);
    AddTrail(object, "danger", 2 * kPlateRadius, 0.15f);
    AddSprite(object, Picture("bosses/shield/plate"), SortingLayers::Shots);
}

// It hangs on the collector's hand, in front of his arm.
void BuildMechShield(GameObject& object) {
    auto& shield = object.Add<MechShield>();
    GameObject& buckler = object.AddChild("Buckler");
    AddSprite(buckler, Picture("bosses/shield/buckler"), SortingLayers::Enemy, kOnNearArm);
    // As a child of the buckler the rotor moves with it, yet can turn by itself. It is drawn one
    // step in front.
    shield.TF_CenterOrb = &buckler.AddChild("Rotor");
    AddSprite(*shield.TF_CenterOrb, Picture("bosses/shield/rotor"), SortingLayers::Enemy, kOnNearArm + 1);
    // The two sound handlers are passed as plain functions and know nothing of this shield. The
    // last one has to reach it, so it holds a reference, and the shield must live as long as the
    // animator on the same object.
    shield.at = &object.Add<PropertyAnimator>("mech-shield")
                     .On("PlaySoundMechShield", MechShield::PlaySoundMechShield)
                     .On("PlaySound", MechShield::PlaySound)
                     .On("AttackingNowOFF", [&shield] { shield.AttackingNowOFF(); });
}

}  // namespace

void DefineGemBosses107And108(Pool& pool) {
    DefineEnemy<Enemy107>(pool, Kind::Enemy107, 107, 1, DressGunner);
    DefineEnemy<Enemy108>(pool, Kind::Enemy108, 108, 1, DressCollector);
    pool.Define(Kind::PlasmaPulse, 8, {"PlasmaPulse", BuildPulse});
    pool.Define(Kind::MechShieldPiece, 15, {"MechShieldPiece", BuildShieldPlate});
    // This entry has no kind and no count, only the name and the builder.
    pool.etcPrefabList.push_back({"MechShield", BuildMechShield});
}

}  // namespace content
