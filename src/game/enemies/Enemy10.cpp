#include "game/enemies/Enemy10.h"

#include "game/core/GM.h"
#include "game/core/data/AnimClips.h"

namespace game {
namespace {

constexpr int kScoreForFarLeaps = 5000;
constexpr float kFarLeapMargin = 10;
// His own first blow of each family, sword to hammer, which carries his counter.
constexpr int kCounteringBlows = 14;

}  // namespace

void Enemy10::Init(int slot, int weaponID) {
    const int firstWeaponID =
        std::clamp(weaponID, static_cast<int>(WeaponFamily::Sword), static_cast<int>(WeaponFamily::Hammer));
    ArmLeaper(slot, firstWeaponID - 1, firstWeaponID);
    // His counter rides on a blow, which he begins only with the hero in reach.
    at->SetClip(Kolvarin::WeaponAttackFirst,
                AnimClips::instance->weaponAttackFirst[kCounteringBlows + firstWeaponID - 1]);
}

void Enemy10::Damaged(const AttackInfo& attackInfo) {
    if (IsAlive()) TakeHitAsAreaBoss(attackInfo, BeginnersShare());
}

// Not until the player has found his feet.
bool Enemy10::LeapsFromAfar() const {
    return IsVisible(kFarLeapMargin) && !GM::OnHiddenStage() && GM::instance->score > kScoreForFarLeaps;
}

}  // namespace game
