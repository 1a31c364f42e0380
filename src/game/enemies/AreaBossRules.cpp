/*
 * Rules that the area bosses share: counting their appearances, arming and dyeing them by that
 * count, and taking hits. CountAppearance has to come first, since it stores the entry that
 * Appearances and DyeCloak read.
 */
#include "game/enemies/TypeOfEnemy.h"

#include "game/core/GM.h"
#include "game/core/data/AllAreasInfo.h"
#include "game/core/data/Sprites.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/rig/Cloak.h"
#include "game/fighters/rig/Figure.h"
#include "game/screens/HPcontroller.h"

namespace game {
namespace {

constexpr int kWeaponsPerTier = 6;
constexpr float kBeginnersShare = 2.5f;
constexpr int kFirstAreaWithRetaliation = 2;

}  // namespace

int TypeOfEnemy::CountAppearance(int entry, int mostCounted) {
    appearanceEntry_ = entry;
    int& count = GM::instance->appearedCountOfbossList.at(entry);
    // Returns the count from before this appearance: with a limit of 5, successive calls give 0,
    // 1, 2, 3, 4, 5, 5.
    return count < mostCounted ? count++ : count;
}

int TypeOfEnemy::Appearances() const {
    return GM::instance->appearedCountOfbossList[appearanceEntry_];
}

void TypeOfEnemy::TakeWeaponAndHelm(int firstWeaponID, int tier) {
    TakeWeapon(firstWeaponID + kWeaponsPerTier * tier);
    // The weapon comes first because the helm follows its family. Family 1 takes picture 0, so
    // bare hands would have no valid index.
    SR_Helm->sprite = Sprites::instance->enemyHelmSpriteList[static_cast<int>(GetKindOfWeaponNumber()) - 1];
}

void TypeOfEnemy::DyeCloak() {
    // Reads the count already raised, so a first appearance wears cloak 1, not the empty cloak 0.
    // A count beyond the table throws.
    SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo.at(Appearances()).c);
}

void TypeOfEnemy::TakeHitAsAreaBoss(const AttackInfo& attackInfo, float share) {
    LoseHitPoints(share * static_cast<float>(attackInfo.power));
    ShowHit(attackInfo, TF_CenterBone->Position());
    if (attackInfo.power > 0) HPcontrollerForEnemy::instance->ShowHP(lastHP, hp, maxHP);
    // Callers check IsAlive beforehand, as Enemy10 does; a hit on a dead boss would start the
    // death routine and report the kill again.
    if (IsAlive()) return;
    StartRoutine(IE_Die_10(attackInfo.force, Loot::Pickable));
    ReportKill(attackInfo);
}

float TypeOfEnemy::BeginnersShare() const {
    return AllAreasInfo::areaNumber == 1 && difficultyLevel == 1 ? kBeginnersShare : 1;
}

bool TypeOfEnemy::CanRetaliate() const {
    return AllAreasInfo::areaNumber >= kFirstAreaWithRetaliation && IsAlive() && IsOnTheFloor() && !attackingNow &&
           freezingTime <= 0;
}

}  // namespace game
