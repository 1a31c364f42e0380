/*
 * Turns his decisions into calls on the controller of his electric pets, which does the attacking:
 * one call whirls them, one throws them, and one answers a hit.
 */
#include "game/bosses/Enemy105.h"

#include "game/bosses/ElectricPetController.h"
#include "game/core/data/VariousInfo.h"

namespace game {
namespace {

constexpr float kLeastPetPower = 1;
constexpr float kMostPetPower = 1.2f;

}  // namespace

std::string_view Enemy105::OpeningLine() const {
    return Random::Pick(VariousInfo::gemBoss2SpeechList);
}

void Enemy105::SetUpGadget() {
    SCRT_ElectricPetController->Init(static_cast<float>(basicAtkPower) * Random::Float(kLeastPetPower, kMostPetPower));
}

bool Enemy105::GadgetIsBusy() const {
    return SCRT_ElectricPetController->PetsOut();
}

void Enemy105::OnSignal() {
    SCRT_ElectricPetController->Whirl();
}

void Enemy105::ShootThrowingSpear() {
    SCRT_ElectricPetController->ThrowingPetsToThePlayer();
}

void Enemy105::Retaliate() {
    // Pets that are still out rule the answer out before the dice are rolled; otherwise it comes
    // one time in three.
    if (defenseType == Defense::Normal && !GadgetIsBusy() && Random::OneIn(3)) {
        SCRT_ElectricPetController->StandingAttack();
    }
}

}  // namespace game
