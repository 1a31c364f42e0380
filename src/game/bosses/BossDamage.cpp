/*
 * Turns a hit into lost hit points, and the last hit into a death. `Damaged` prices the hit, shows
 * it, and then either lets the boss retaliate or starts the death that suits the stage. The hidden
 * stage's deaths share `IE_Defeat`, which must finish disarming him before he collapses.
 */
#include "game/bosses/Boss.h"
#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/HiddenLevelController.h"
#include "game/core/Saved.h"
#include "game/core/YieldInstructionCache.h"
#include "game/screens/HPcontroller.h"
#include "game/screens/ShowVideoRewardGems.h"

namespace game {
namespace {

constexpr float kExtraShareByLevel[] = {1, 0.5f, 0.3f};
constexpr int kGemBossReward = 5;

}  // namespace

void Boss::Damaged(const AttackInfo& attackInfo) {
    if (!IsAlive()) return;
    // Outside the normal state the hit costs 0 but still runs on, so it is shown and can still
    // provoke him.
    LoseHitPoints(defenseType == Defense::Normal ? DamageOf(attackInfo) : 0);
    ShowHit(attackInfo, HitPoint());
    if (attackInfo.power > 0) HPcontrollerForEnemy::instance->ShowHP(lastHP, hp, maxHP);
    if (IsAlive()) return Retaliate();

    // A move may have changed his gravity, and the body has to fall with his own.
    rb->SetGravityScale(characterGravity);
    StartRoutine(GM::OnHiddenStage() ? IE_Die(attackInfo.force) : IE_Die_10(attackInfo.force, LeavesBehind()));
}

// In an area he is one of many, and every hit counts once more.
float Boss::DamageOf(const AttackInfo& attackInfo) const {
    // At difficulty 1 a power of 10 costs 10 x (1 + 0.5) = 15 on the hidden stage and 10 x (2 +
    // 0.5) = 25 in an area.
    const float share = GM::OnHiddenStage() ? 1 : 2;
    return static_cast<float>(attackInfo.power) * (share + ExtraShare());
}

float Boss::ExtraShare() const {
    // From difficulty 3 on there is no entry, and nothing is added.
    return difficultyLevel < std::ssize(kExtraShareByLevel) ? kExtraShareByLevel[difficultyLevel] : 0;
}

Routine Boss::IE_Die_100(Vec2 forceVel) {
    co_await IE_Defeat();
    Collapse(forceVel);
    co_await IE_DeActive();
}

Routine Boss::IE_Die_104(Vec2 forceVel) {
    co_await IE_Defeat();
    // This stores the total to reach, not the reward: 12 gems give 17. The player's own count is
    // not changed here.
    Saved::currentGemCountForGemBoss.Set(Saved::playerGem.Get() + kGemBossReward);
    ShowVideoRewardGems::instance->Show(ShowVideoRewardGems::kForGemBoss);
    Audio::Play(UiSound::GemShower);
    Collapse(forceVel);
    co_await IE_DeActive();
}

Routine Boss::IE_Defeat() {
    Cam::instance->ZoomInAndOutForCharacterDie(*TF_CenterBone, false);
    HiddenLevelController::instance->hiddenBossDie = true;
    attackingNow = false;
    co_await IE_Disarm(LeavesBehind());
    LastBreath();
    co_await WaitForSeconds(kDeathStep);
}

void Boss::LastBreath() {
    Audio::PlayOneOf(Sfx::DeathCryBellow, Sfx::DeathCryWail);
}

}  // namespace game
