#include "game/bosses/Enemy105.h"

#include "game/bosses/ElectricPetController.h"
#include "game/core/data/AnimClips.h"
#include "game/core/data/VariousInfo.h"

namespace game {
namespace {

constexpr int kSendThePets = 6;
constexpr float kLowestAirMove = 4;
constexpr float kSendingWindUp = 0.4f;
constexpr float kLeastPetPower = 1;
constexpr float kMostPetPower = 1.2f;

}  // namespace

void Enemy105::Init(int slot, int /*weaponValue*/) {
    ArmBoss(slot);
    EquipGetOrDrop(Equipping::Nothing);
    TakeOwnClips();
    at->SetClip(Kolvarin::SpecialMotionZero, AnimClips::instance->motionOfEnemy[kSendThePets]);
    SCRT_ElectricPetController->Init(static_cast<float>(basicAtkPower) * Random::Float(kLeastPetPower, kMostPetPower));
}

std::string_view Enemy105::OpeningLine() const {
    return Random::Pick(VariousInfo::gemBoss2SpeechList);
}

void Enemy105::Decide() {
    const bool inReach = PlayerInTheEnemyAttackZone();
    const bool aloft = Position().y > kLowestAirMove;
    if (inReach && IsOnTheFloor() && IsVisible()) return PunchOrSendThePets();
    if (inReach && aloft) return Random::OneIn(2) ? Strike() : ShowMotionOfEnemy();
    if (aloft) return ShowMotionOfEnemy();
    IsOnTheFloor() ? DecideOnTheFloor() : DecideInTheAir();
}

// Bare-handed, he takes turns: a blow, then the pets.
void Enemy105::PunchOrSendThePets() {
    if (sameAttackCount_ > 0) return ShowMotionOfEnemy();
    Strike();
    sameAttackCount_ = 1;
}

void Enemy105::DecideOnTheFloor() {
    if (HasReasonToLeap(sameAttackCount_ >= 0)) {
        Random::OneIn(2) ? JumpToThePlayer() : ShowMotionOfEnemy();
    } else if (at->IsIn(Kolvarin::Idle)) {
        StartRunning();
        if (Random::OneIn(3)) sameAttackCount_ = 0;
    }
}

// A pet that is out cannot be sent again.
void Enemy105::ShowMotionOfEnemy() {
    if (SCRT_ElectricPetController->PetsOut()) return;
    --sameAttackCount_;
    BeginMove(Kolvarin::SpecialMotionZero);
    SCRT_ElectricPetController->Whirl();
    SlowMotionControl(kSendingWindUp);
}

void Enemy105::ShootThrowingSpear() {
    SCRT_ElectricPetController->ThrowingPetsToThePlayer();
}

void Enemy105::Retaliate() {
    if (defenseType == Defense::Normal && !SCRT_ElectricPetController->PetsOut() && Random::OneIn(3)) {
        SCRT_ElectricPetController->StandingAttack();
    }
}

}  // namespace game
