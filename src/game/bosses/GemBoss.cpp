/*
 * Picks a gem boss's next move from his reach, his height and one running count. For a gadget
 * boss, a strike on the floor sets the count to 1 and a signal takes 1 off, so bare-handed the two
 * alternate while the hero is in reach. Signals made in the air or in place of a leap can take it
 * below 0.
 */
#include "game/bosses/GemBoss.h"

#include "game/core/data/AnimClips.h"

namespace game {

void GemBoss::DecideOnTheFloor() {
    if (HasReasonToLeap(sameAttackCount >= 0)) return Leap();
    if (!at->IsIn(Kolvarin::Idle)) return;
    StartRunning();
    if (Random::OneIn(3)) sameAttackCount = 0;
}

void GadgetBoss::Init(int slot, int weaponValue) {
    ArmBoss(slot);
    // GadgetBossWith clears its pointer before it calls this, so the gadget that binds itself here
    // is kept.
    SetUpGadget();
    grabingWeaponID = weaponValue;
    EquipGetOrDrop(Equipping::Nothing);
    ChangeCharacterAnimType(GetKindOfWeaponNumber());

    // After the clips of his bare hands, which his own replace.
    at->SetClip(Kolvarin::SpecialMotionZero, AnimClips::instance->motionOfEnemy[signalClip_]);
    TakeOwnClips();
}

void GadgetBoss::Decide() {
    const bool inReach = PlayerInTheEnemyAttackZone();
    if (inReach && IsOnTheFloor() && IsVisible()) return StrikeOrSignal();

    const bool high = Position().y > kLowestAirAttack;
    if (inReach && high && !IsOnTheFloor()) return Random::OneIn(2) ? ShowMotionOfEnemy() : Strike();
    if (!inReach && high) return ShowMotionOfEnemy();
    IsOnTheFloor() ? DecideOnTheFloor() : DecideInTheAir();
}

// Bare-handed, as the stage sends him, he strikes and signals by turns.
void GadgetBoss::StrikeOrSignal() {
    const bool armed = SCRT_WeaponAbility != nullptr;
    if (sameAttackCount > 0 || (sameAttackCount == 0 && armed && ArmedChoosesSignal())) return ShowMotionOfEnemy();
    Strike();
    sameAttackCount = 1;
}

void GadgetBoss::ShowMotionOfEnemy() {
    // A busy gadget leaves the count alone, so a signal that is due stays due: at 1 he tries it
    // again.
    if (GadgetIsBusy()) return;
    --sameAttackCount;
    BeginMove(Kolvarin::SpecialMotionZero);
    OnSignal();
    SlowMotionControl(kSignalWindUp);
}

}  // namespace game
