/*
 * Decides for each blow whether the boss parries it or takes it. Parries are counted in
 * guardCount_; when three have been used up, the next raised guard clears the count, starts an
 * attack of his own and lets the blow through.
 */
#include "game/enemies/styles/CloakedLeaper.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/data/AllAreasInfo.h"

namespace game {
namespace {

constexpr int kFirstAreaWithGuards = 4;
constexpr int kMostParries = 3;
constexpr float kParryPush = 0.3f;

}  // namespace

void CloakedLeaper::ArmCloakedLeaper(int slot, int appearanceEntry, int firstWeaponID) {
    ArmLeaper(slot, appearanceEntry, firstWeaponID);
    DyeCloak();
    guardCount_ = 0;
}

void CloakedLeaper::Damaged(const AttackInfo& attackInfo) {
    if (!IsAlive()) return;
    if (WatchesEveryBlow() && CanParry()) LookAtThePlayer();
    if (RaisesGuard()) {
        // Blows that land unparried in between do not clear the count.
        if (guardCount_ < kMostParries) return Parry(attackInfo);
        guardCount_ = 0;
        LookAtThePlayer();
        DefenceAndAttack(1);
    }
    TakeHitAsAreaBoss(attackInfo, BeginnersShare());
}

bool CloakedLeaper::CanParry() const {
    return AllAreasInfo::areaNumber >= kFirstAreaWithGuards && !attackingNow;
}

bool CloakedLeaper::RaisesGuard() const {
    // While the guard clip still plays, he needs no luck to raise his guard again.
    return CanParry() && (Random::OneIn(3) || at->IsIn(Kolvarin::Guard));
}

void CloakedLeaper::Parry(const AttackInfo& attackInfo) {
    ++guardCount_;
    const Vec2 push = attackInfo.force * kParryPush;
    // The push is weakened and never lifts him: a force of 20, 10 becomes 6, 0.
    rb->SetVelocity({push.x, std::min(push.y, 0.f)});
    ShowBlock(attackInfo);
    Audio::PlaySFX(Sfx::Parry, 0.9f, 1);
    Cam::Shake(0.1f, 0.8f);
}

void CloakedLeaper::ShootHommingMagic3(float shootingAngle) {
    ShootHomingShot(TF_InHands[kFar]->Position(), shootingAngle, TurnRate());
}

float CloakedLeaper::TurnRate() const {
    return 0.3f + 0.1f * static_cast<float>(Appearances());
}

}  // namespace game
