/*
 * Gives this boss's drone its orders: it is spawned with a spin that grows with the level, his
 * signal fires its beam, and the hits he takes lead up to a slam. Both the shot and the slam need
 * a drone to be set.
 */
#include "game/bosses/Enemy104.h"

#include "game/core/Generator.h"
#include "game/core/data/VariousInfo.h"

namespace game {
namespace {

constexpr int kHitsBeforeASlam = 5;
constexpr int kBeamsOfASlam = 12;
constexpr int kSlowestSpin = 50;
constexpr int kSpinPerLevel = 20;

}  // namespace

void Enemy104::Init(int slot, int weaponValue) {
    ThrowingBlasterCount = 0;
    GadgetBossWith::Init(slot, weaponValue);
}

std::string_view Enemy104::OpeningLine() const {
    return Random::Pick(VariousInfo::gemBossSpeechList);
}

void Enemy104::SetUpGadget() {
    const int spin = kSpinPerLevel * difficultyLevel + kSlowestSpin;
    Generator::SpawnObj(Kind::BlastTrap, Position(), {Layers::EnemyAttacks, spin, 0, 0, basicAtkPower}, tf);
}

void Enemy104::ShootThrowingSpear() {
    if (gadget) gadget->ShootBeam(VariousInfo::blasterShootAmountList[difficultyLevel]);
}

// The hits of his intro count toward a slam too, but only a fighting boss slams.
void Enemy104::Retaliate() {
    // The first five hits only count. From the sixth on, each one in normal defense has one chance
    // in three while the drone is free, and a failed roll keeps the count.
    if (ThrowingBlasterCount < kHitsBeforeASlam || defenseType != Defense::Normal) {
        ++ThrowingBlasterCount;
    } else if (!GadgetIsBusy() && gadget && Random::OneIn(3)) {
        gadget->ThrowingBlasterForBoss(kBeamsOfASlam);
        ThrowingBlasterCount = 0;
    }
}

}  // namespace game
