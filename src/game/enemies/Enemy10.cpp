#include "game/enemies/Enemy10.h"

#include "game/core/GM.h"

namespace game {
namespace {

constexpr int kScoreForFarLeaps = 5000;
constexpr float kFarLeapMargin = 10;

}  // namespace

void Enemy10::Init(int slot, int weaponID) {
    const int firstWeaponID =
        std::clamp(weaponID, static_cast<int>(WeaponFamily::Sword), static_cast<int>(WeaponFamily::Hammer));
    ArmLeaper(slot, firstWeaponID - 1, firstWeaponID);
}

void Enemy10::Damaged(const AttackInfo& attackInfo) {
    if (IsAlive()) TakeHitAsAreaBoss(attackInfo, BeginnersShare());
}

// Not until the player has found his feet.
bool Enemy10::LeapsFromAfar() const {
    return IsVisible(kFarLeapMargin) && !GM::OnHiddenStage() && GM::instance->score > kScoreForFarLeaps;
}

}  // namespace game
