/*
 * Carries out what routines and clips order for a fighter's body: blows, equipment, stuns and
 * collapse. For a blow, ShowAttackZone sizes the colliders from attackRange and shows the warning,
 * SetAttackInfo fills the record that hit boxes read, and AttackZoneColOn makes the zone live.
 * EquipGetOrDrop keeps attackRange in step with the hand. Collapse hands the body from the clips
 * to the ragdoll, and ResetBody takes it back for the next life.
 */
#include "game/fighters/Humanoid.h"

#include <algorithm>

#include "engine/draw/TrailRenderer.h"
#include "game/core/Calc.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/Impacts.h"
#include "game/core/Pool.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AnimClips.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/MechOrb.h"
#include "game/fighters/Player.h"
#include "game/fighters/WeaponAbility.h"
#include "game/fighters/rig/AttackWarning.h"
#include "game/fighters/rig/Figure.h"

namespace game {
namespace {

/// Indexes into the lists of `AnimClips`. A type's two weapon attacks share theirs.
struct CharacterType {
    int idle;
    int run;
    int weaponAttack;
    int throwing;
};

// The row number is the type: type 5 takes idle clip 3, run clip 1, weapon attacks 4 and throw 1.
constexpr CharacterType characterTypeList[] = {
    {0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 1, 0},  {2, 1, 2, 0},  {3, 1, 3, 0}, {3, 1, 4, 1}, {5, 1, 5, 1},
    {1, 1, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0},  {6, 0, 0, 0},  {3, 1, 7, 1}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}, {0, 0, 0, 0}, {3, 1, 12, 2}, {1, 1, 13, 0}, {3, 1, 3, 0}, {2, 1, 2, 0}, {3, 1, 0, 0},
};

constexpr float kWindUpSpeed = 0.1f;
constexpr float kSmashAhead = 8;
constexpr float kOrbSmashSpread = 5;
constexpr float kOrbBlastHeight = 1.8f;
constexpr float kOrbDebrisHeight = 1.5f;
constexpr float kOrbSmashShake = 2.5f;
// In radians a second.
constexpr float kTumblePerForce = 1;
// A force of 20 across is cut to 9, and the random factor then makes it 6.3 to 10.8.
constexpr float kFastestTumble = 9;

}  // namespace

void Humanoid::ShowAttackZone(Zone kind, float addRangeX, float addRangeY, float angle) {
    if (kind == Zone::BoxCol) {
        // A range of (4, 2) with 1 added to x gives a box of (6, 2).
        COL_AttackZone->size = attackRange + Vec2{1 + addRangeX, addRangeY};
        // Ahead is negative x in the rig. Moving the box by half its width keeps its near edge on
        // the zone's origin, so extra range reaches forward only.
        COL_AttackZone->tf->SetLocalPosition({-COL_AttackZone->size.x / 2, 0});
        TF_AttackZone->SetLocalRotation(angle);
        if (AT_AttackZone) AT_AttackZone->SetBox(COL_AttackZone->size);
    } else {
        // A circle shrunk past its centre is only its centre: a radius below 0 would turn the warning inside out.
        COL_AttackZoneCircle->radius = std::max(0.f, attackRange.x / 2 + addRangeX);
        // Undoes the offset that an earlier box blow left here.
        COL_AttackZone->tf->SetLocalPosition({});
        if (AT_AttackZone) AT_AttackZone->SetCircle(2 * COL_AttackZoneCircle->radius + 2);
    }
    if (!AT_AttackZone) return;
    // The bonus that shortens the wind-up also speeds up the warning: a bonus of 0.5 plays it at
    // double speed.
    AT_AttackZone->speed = 2 * GM::instance->enemySpeedTimeByLevel + 1;
    AT_AttackZone->Play(AttackWarning::kShow, 0);
}

void Humanoid::HideAttackZone() {
    if (AT_AttackZone) AT_AttackZone->Play(AttackWarning::kShow, 1);
}

void Humanoid::AttackZoneColOn(Zone kind) {
    if (kind == Zone::BoxCol) return COL_AttackZone->SetEnabled(true);

    // A plain CircleCol keeps the radius that ShowAttackZone gave it. The other two circles
    // overwrite that radius, so the next plain one has to be sized again first.
    const bool shieldSpin = kind == Zone::CircleColForMechShieldSpinAttack;
    if (kind == Zone::CircleColSize1) COL_AttackZoneCircle->radius = 1;
    if (shieldSpin) COL_AttackZoneCircle->radius = 1.5f;
    COL_AttackZoneCircle->tf->SetLocalPosition(shieldSpin ? Vec2{0.5f, 1} : Vec2{});
    COL_AttackZoneCircle->SetEnabled(true);
}

void Humanoid::AttackZoneColOff() {
    // Both go off, as the caller does not say which one was on.
    COL_AttackZone->SetEnabled(false);
    COL_AttackZoneCircle->SetEnabled(false);
}

void Humanoid::SetAttackInfo(WeaponFamily kindOfWeapon, int power, Vec2 force) {
    // Tag, time and chance are left alone, so a stun set by SetExpandAttackInfo lasts over later
    // blows until something resets it.
    SCRT_AttackInfo->kindOfWeapon = kindOfWeapon;
    SCRT_AttackInfo->power = power;
    SCRT_AttackInfo->force = force;
}

void Humanoid::SetExpandAttackInfo(Tag tag, float time, float chance) {
    // The tag decides whether a hit box treats the blow as a stun; time and chance matter only
    // then.
    SCRT_AttackInfo->tf->tag = tag;
    SCRT_AttackInfo->time = time;
    SCRT_AttackInfo->chance = chance;
}

void Humanoid::EquipGetOrDrop(Equipping what, int selectedEquipID) {
    if (what == Equipping::Weapon || what == Equipping::Shield) {
        const auto& catalogue =
            what == Equipping::Weapon ? Pool::instance->WeaponPrefabList : Pool::instance->ArmorPrefabList;
        SCRT_WeaponAbility = TF_InHands[kNear]->Instantiate(catalogue.at(selectedEquipID)).Get<WeaponAbility>();
        SCRT_WeaponAbility->Get(*this, selectedEquipID);
    } else if (what != Equipping::Nothing && SCRT_WeaponAbility) {
        SCRT_WeaponAbility->Drop(what == Equipping::Drop ? DropKind::Normal : DropKind::RemoveImmediately);
        SCRT_WeaponAbility = nullptr;
        SCRT_AttackInfo->kindOfWeapon = WeaponFamily::BareHands;
        // With a chance of 0, no blow of his bare hands can pass the stun roll.
        SCRT_AttackInfo->chance = SCRT_AttackInfo->time = 0;
        grabingWeaponID = 0;
    }

    // This depends on the present call, not on what he holds: only taking a staff lifts him, and
    // any other call sets his own gravity.
    const bool floats = what == Equipping::Weapon && Calc::KindOfWeapon(selectedEquipID) == WeaponFamily::Staff;
    rb->SetGravityScale(floats ? 0 : characterGravity);
    // Must come after the hand has changed, because the range is read from SCRT_WeaponAbility.
    attackRange = AttackRange();
}

void Humanoid::DestroyInHand() {
    TF_InHands[kNear]->DestroyChildren();
    // Null means bare hands to the other methods, and a pointer kept here would lead to a
    // destroyed weapon.
    SCRT_WeaponAbility = nullptr;
}

WeaponFamily Humanoid::GetKindOfWeaponNumber() const {
    return SCRT_WeaponAbility ? SCRT_WeaponAbility->kindOfWeapon : WeaponFamily::BareHands;
}

Vec2 Humanoid::AttackRange() const {
    const WeaponAbility* weapon = SCRT_WeaponAbility;
    return {static_cast<float>(weapon ? weapon->attackRangeWidth : basicAttackRangeWidth),
            static_cast<float>(weapon ? weapon->attackRangeHeight : basicAttackRangeHeight)};
}

int Humanoid::AttackPower() const {
    const int power = SCRT_WeaponAbility ? SCRT_WeaponAbility->attackPower : basicAtkPower;
    // The fraction is cut off: a power of 15 times 1.25 gives 18.
    return static_cast<int>(static_cast<float>(power) * Random::Float(1, 1.5f));
}

void Humanoid::ChangeWeaponTrailShowingTime(float time) {
    if (SCRT_WeaponAbility) SCRT_WeaponAbility->ChangeWeaponTrailShowingTime(time);
}

void Humanoid::ChangeCharacterAnimType(int type) {
    // The type is not checked; it must be from 0 to 20.
    const CharacterType& row = characterTypeList[type];
    const AnimClips& clips = *AnimClips::instance;
    at->SetClip(Kolvarin::Idle, clips.idle[row.idle]);
    at->SetClip(Kolvarin::Run, clips.run[row.run]);
    at->SetClip(Kolvarin::WeaponAttackFirst, clips.weaponAttackFirst[row.weaponAttack]);
    at->SetClip(Kolvarin::WeaponAttackSecond, clips.weaponAttackSecond[row.weaponAttack]);
    at->SetClip(Kolvarin::Throwing, clips.throwing[row.throwing]);
}

bool Humanoid::CheckAction() const {
    return !(at->IsIn(Kolvarin::Idle) || at->IsIn(Kolvarin::Run) || at->IsIn(Kolvarin::Jumping) ||
             at->IsIn(Kolvarin::JumpingLoop));
}

Kolvarin::State Humanoid::ChooseAttack() {
    using States = std::span<const Kolvarin::State>;
    const States attacks =
        SCRT_WeaponAbility ? States(Kolvarin::weaponAttack_NormalList) : States(Kolvarin::attack_NormalList);
    // Drawing again until the number differs needs a list of at least two, or the loop would not
    // end. Both lists share the number, so a punch with index 1 also rules out weapon blow 1 next.
    const int last = currentAttackNumber_;
    while (currentAttackNumber_ == last) currentAttackNumber_ = Random::Int(0, static_cast<int>(attacks.size()));
    return attacks[currentAttackNumber_];
}

void Humanoid::SlowMotionControl(float duration) {
    // An older wind-up left running would set the speed back to 1 in the middle of the new one.
    StopRoutine(CO_SlowMotionControl);
    at->speed = 1;
    if (duration != 0) CO_SlowMotionControl = StartRoutine(IE_SlowMotionControl(duration));
}

Routine Humanoid::IE_SlowMotionControl(float duration) {
    at->speed = kWindUpSpeed;
    // With a bonus of 0.2, a wind-up of 0.5 s creeps for 0.3 s; a bonus above the duration leaves
    // no wait.
    co_await WaitForSeconds(std::max(0.f, duration - GM::instance->enemySpeedTimeByLevel));
    at->speed = 1;
}

void Humanoid::SetFreezingTIme(float time) {
    // A second stun neither lengthens nor restarts the first.
    if (freezingTime > 0) return;
    freezingTime = time;
    at->Play(Kolvarin::Idle, 1);
}

void Humanoid::IKDynamicOn(bool dynamicSwt, Vec2 forceVel) {
    const Vec2 velocity = forceVel * 2;
    for (int i = 0; i < kRigPointCount; ++i) {
        // Out of the simulation while clips move them, the limbs cost nothing.
        Rigidbody& limb = *RB_IKList[i];
        limb.SetEnabled(dynamicSwt);
        limb.Object().Get<Collider>()->SetEnabled(dynamicSwt);
        if (!dynamicSwt) continue;
        limb.SetGravityScale(VariousInfo::ikGravityScale[i]);
        // The centre takes the push exactly, while the other limbs get a random extra so that they
        // spread.
        limb.SetVelocity(i == kCentre ? velocity : velocity + Vec2{Random::Float(0, 5), Random::Float(-2, 3)});
    }
    // Runs in both modes: switching off with the default force brings the whole body to a
    // standstill.
    rb->SetVelocity(velocity);
}

void Humanoid::BodyTrailSwtich(float width) {
    Trail_Body->widthMultiplier = width;
}

void Humanoid::ShowCustomEffect(int kind) {
    if (kind == 0) Impacts::SmashGround(Position().x, 0);
    // At scale 1.5 and facing left, the floor breaks 12 units to his left.
    if (kind == 1) Impacts::SmashGround(Position().x + kSmashAhead * characterScale * Facing(), 0);
    if (kind == 2) SmashAroundTheOrb(Player::instance->SCRT_MechOrb->tf->Position().x);
}

// The floor breaks under the hero's companion orb and to either side of it, in silence but with a heavy shake.
void Humanoid::SmashAroundTheOrb(float orbX) {
    // With the orb at 10, the blasts are at 5 and 15; the cracks below are at 10, 5 and 15.
    for (const float x : {orbX - kOrbSmashSpread, orbX + kOrbSmashSpread}) {
        Generator::SpawnObj(Kind::Blast, {x, kOrbBlastHeight});
    }
    for (const float x : {orbX, orbX - kOrbSmashSpread, orbX + kOrbSmashSpread}) {
        Generator::SpawnObj(Kind::GroundCrack, {x, 0});
        Generator::SpawnObj(Kind::Dust, {x, 0});
        Generator::SpawnObj(Kind::ExplosionParticle, {x, kOrbDebrisHeight});
    }
    Cam::Shake(0.1f, kOrbSmashShake);
}

void Humanoid::SetColor() {
    SR_BodyParts->color = characterColor;
}

void Humanoid::ResetBody() {
    // Comes first, so that no routine of the last life can disturb what is set below.
    StopAllRoutines();
    attackingNow = false;
    currentOnTheFloorFlag = true;
    freezingTime = 0;
    IKDynamicOn(false);
    at->SetEnabled(true);
    // A corpse holds its last pose, and would go on holding it.
    at->Play(Kolvarin::Idle, 0);
    // A wind-up cut off by the stop above would have left the clips at a tenth of their speed.
    SlowMotionControl(0);
    COL_HitBox->SetEnabled(true);
    AttackZoneColOff();
    HideAttackZone();
    DestroyInHand();
    // The last life may have ended with a stun tag on the zone.
    SCRT_AttackInfo->tf->tag = Tags::AttackZone;
    BodyTrailSwtich(0);
    SetColor();
    TF_Shadow->SetActive(true);
}

void Humanoid::Collapse(Vec2 force) {
    // The clips must let go before the ragdoll starts, or both would move the limbs.
    at->SetEnabled(false);
    TF_Shadow->SetActive(false);
    IKDynamicOn(true, force);

    // His feet fall fastest, and would keep him upright like a pendulum. A turn sends him head over heels.
    const float tumble =
        -std::clamp(force.x * kTumblePerForce, -kFastestTumble, kFastestTumble) * Random::Float(0.7f, 1.2f);
    for (Rigidbody* limb : RB_IKList) {
        // The added speed grows with the distance from the centre bone, as in a turning wheel:
        // twice as far out is twice as fast. It is added to the push from IKDynamicOn, so it has
        // to follow that call.
        const Vec2 arm = limb->tf->Position() - TF_CenterBone->Position();
        limb->SetVelocity(limb->Velocity() + arm.Perpendicular() * tumble);
    }
}

}  // namespace game
