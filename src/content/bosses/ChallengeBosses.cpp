/*
 * Gives the pool four bosses and the three objects they attack with. A boss goes through
 * DefineEnemy, which builds the common body first and calls the Dress function after it, so that
 * function can count on the trail, the bones and the sorting layer. The attack objects have their
 * own builders, which add a script and then fill in its pointers to colliders, sprites, children
 * and animator. In the column it is the animation that drives the rest, through named events.
 */
#include "content/bosses/ChallengeBosses.h"

#include "content/attacks/AttackParts.h"
#include "content/bosses/Ornaments.h"
#include "content/enemies/EnemyBody.h"
#include "engine/animation/PropertyAnimator.h"
#include "engine/draw/TrailRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "game/bosses/Enemy100.h"
#include "game/bosses/Enemy101.h"
#include "game/bosses/Enemy102.h"
#include "game/bosses/Enemy103.h"
#include "game/bosses/EnergyBlast1.h"
#include "game/bosses/EnergyBlastGenerator.h"
#include "game/bosses/ThrowingWeapon.h"
#include "game/scenery/OnlyColliderOnOffForAnim.h"
#include "game/scenery/OnlyDeActiveForAnim.h"
#include "game/scenery/OnlyPlaySoundForAnim.h"

namespace content {
namespace {

using enum Ornament::Mount;
using namespace OrnamentOrder;

// The far wing goes one step further back still, so the order from the back is far wing, wing,
// cloak.
constexpr int kBehindCloak = FigureOrder::kCloak - 1;

// Width, then height. The height also sets how far BuildColumn lifts the trigger.
constexpr Vec2 kColumnSize{4, 24};
constexpr float kSpearRadius = 2.4f;

void DressCloakBoss(Enemy100& boss) {
    boss.Trail_Body->color = Color::Hex(0xFF4FD8);
    // AddOrnament returns the new ornament, so its sway can be set on the spot. The two wings get
    // opposite signs and so do not swing as one piece.
    AddOrnament(boss, "bosses/cloak/far-wing", Shoulder, kBehindCloak - 1).sway = -5;
    AddOrnament(boss, "bosses/cloak/wing", Shoulder, kBehindCloak).sway = 7;
    AddOrnament(boss, "bosses/cloak/mantle", Shoulder, kOnBody);
    AddOrnament(boss, "bosses/cloak/claw", FarHand, kBehindBody);
    AddOrnament(boss, "bosses/cloak/claw", NearHand, kOnNearArm);
    AddEffect(*boss.TF_CenterBone, "bosses/wisps", boss.sortingLayer, FigureOrder::kTrail);
}

// The trail keeps the colour that the common body gave it, as it does for the helm boss.
void DressBracersBoss(Enemy101& boss) {
    AddOrnament(boss, "bosses/bracers/back", Shoulder, kBehindBody);
    AddOrnament(boss, "bosses/bracers/mask", Head, kOnBody);
    // Both hands share one picture, and the greyish tint sets the far fist apart from the near
    // one.
    AddOrnament(boss, "bosses/bracers/fist", FarHand, kBehindBody).color = Color::Hex(0xC4BCC8);
    AddOrnament(boss, "bosses/bracers/fist", NearHand, kOnNearArm);

    // The wheel hangs on the centre bone and moves with the body. Its picture, particles and
    // animator are all on it or below it, so the one pointer the boss gets reaches them together.
    GameObject& wheel = boss.TF_CenterBone->AddChild("SpinWheel");
    AddSprite(wheel.AddChild("Flames"), Picture("bosses/bracers/wheel"), boss.sortingLayer, FigureOrder::kSwing);
    AddEffect(wheel, "bosses/spin", boss.sortingLayer, FigureOrder::kTrail);
    wheel.Add<PropertyAnimator>("spin-wheel");
    boss.GO_SpinWheel = &wheel;
}

void DressBootsBoss(Enemy102& boss) {
    boss.Trail_Body->color = Color::Hex(0x7BD957);
    AddOrnament(boss, "bosses/boots/quiver", Shoulder, kBehindBody);
    AddOrnament(boss, "bosses/boots/antlers", Head, kBehindBody);
    AddOrnament(boss, "bosses/boots/ruff", Shoulder, kOnBody);
}

void DressHelmBoss(Enemy103& boss) {
    AddOrnament(boss, "bosses/helm/banner", Shoulder, kBehindCloak).sway = 3;
    AddOrnament(boss, "bosses/helm/cuirass", Shoulder, kOnBody);
    AddOrnament(boss, "bosses/helm/pauldron", Shoulder, kOnNearArm);
}

// The warning and the column are two separate children, so either can be shown without the other.
// Only the looks are built here; the trigger is on the root.
void BuildColumnLooks(EnergyBlast1& blast) {
    blast.GO_Warning = &blast.Object().AddChild("Warning");
    AddSprite(*blast.GO_Warning, Picture("bosses/bracers/column-warning"), SortingLayers::Warnings);
    AddEffect(*blast.GO_Warning, "bosses/column-warning", SortingLayers::Warnings, 1);

    GameObject& column = blast.Object().AddChild("Column");
    AddSprite(column.AddChild("Flame"), Picture("bosses/bracers/column"), SortingLayers::Shots);
    AddSprite(column.AddChild("Splash"), Picture("bosses/bracers/column-splash"), SortingLayers::Shots, 2);
    AddEffect(column, "bosses/column", SortingLayers::Shots, 1);
    blast.GO_Column = &column;
}

void BuildColumn(GameObject& object) {
    auto& blast = AddAttack<EnergyBlast1>(object, Tags::AttackZone);
    blast.col = &AddTrigger<BoxCollider>(object, kColumnSize, Layers::EnemyAttacks);
    // Half the height, 24 / 2 = 12, brings the lower edge of the trigger level with the object, so
    // the column rises from the point where it is placed.
    blast.col->offset = {0, kColumnSize.y / 2};
    BuildColumnLooks(blast);

    // The gate gets the same collider as the script, so the animation's event acts on the very
    // trigger that does the hurting.
    auto& gate = object.Add<OnlyColliderOnOffForAnim>();
    gate.col = blast.col;
    auto& ending = object.Add<OnlyDeActiveForAnim>();
    // Events are matched by name, so a name here has to be spelled as it is in the animation. The
    // handlers hold references to the gate and the ending, which are on the same object as the
    // animator.
    blast.at = &object.Add<PropertyAnimator>("energy-blast")
                    .On("PlaySound", OnlyPlaySoundForAnim::PlaySound)
                    .On("ColliderSwtich", [&gate](int position) { gate.ColliderSwtich(position); })
                    .On("DeActive", [&ending] { ending.DeActive(); });
}

void BuildColumnGenerator(GameObject& object) {
    object.Add<EnergyBlastGenerator>();
}

// It hurts the hero itself, so it carries no damaging tag.
void BuildSpear(GameObject& object) {
    auto& spear = AddShot<ThrowingWeapon>(object, kSpearRadius, Layers::EnemyAttacks);
    // This has to follow AddShot, which brings the collider and the attack info used here.
    spear.col = object.Get<Collider>();
    spear.SCRT_AttackInfo->kindOfWeapon = WeaponFamily::Spear;
    spear.sr = &AddSprite(object, nullptr, SortingLayers::Shots, 2);

    // The whirl is a child with its own picture and trail, one step behind the spear's picture:
    // order 1 against 2.
    spear.GO_Whirl = &object.AddChild("Whirl");
    AddSprite(*spear.GO_Whirl, Picture("bosses/helm/whirl"), SortingLayers::Shots, 1);
    AddTrail(*spear.GO_Whirl, "danger", 1.4f, 0.28f);
}

}  // namespace

// All but the cloak's keeper also come in the last waves of the areas, two at a time.
void DefineChallengeBosses(Pool& pool) {
    // The first number names the enemy and the second is the count of copies, so 101, 4 makes four
    // of "Enemy101".
    DefineEnemy<Enemy100>(pool, Kind::Enemy100, 100, 1, DressCloakBoss);
    DefineEnemy<Enemy101>(pool, Kind::Enemy101, 101, 4, DressBracersBoss);
    DefineEnemy<Enemy102>(pool, Kind::Enemy102, 102, 4, DressBootsBoss);
    DefineEnemy<Enemy103>(pool, Kind::Enemy103, 103, 4, DressHelmBoss);
    pool.Define(Kind::EnergyBlast1, 36, {"EnergyBlast1", BuildColumn});
    pool.Define(Kind::EnergyBlastGenerator, 12, {"EnergyBlastGenerator", BuildColumnGenerator});
    pool.Define(Kind::ThrowingWeapon, 6, {"ThrowingWeapon", BuildSpear});
}

}  // namespace content
