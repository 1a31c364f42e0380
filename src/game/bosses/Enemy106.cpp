#include "game/bosses/Enemy106.h"

#include "game/bosses/FlyingLightningBallRobot.h"
#include "game/core/Generator.h"
#include "game/core/data/VariousInfo.h"

namespace game {

void Enemy106::Init(int slot, int weaponValue) {
    SCRT_FlyingLightningBallRobot = nullptr;
    GemBoss::Init(slot, weaponValue);
}

std::string_view Enemy106::OpeningLine() const {
    return Random::Pick(VariousInfo::gemBoss3SpeechList);
}

void Enemy106::SetUpGadget() {
    const auto& stats = VariousInfo::flyingLightningBallRobotStatList[difficultyLevel];
    const float power = Random::Float(1, 1.2f) * static_cast<float>(basicAtkPower);
    Generator::SpawnObj(Kind::FlyingLightningBallRobot, Position(),
                        {Layers::EnemyAttacks, stats.moveSpeed, stats.ballsPerVolley, stats.ballSpeed, power}, tf);
}

bool Enemy106::GadgetIsBusy() const {
    return SCRT_FlyingLightningBallRobot && SCRT_FlyingLightningBallRobot->shootingON;
}

void Enemy106::ShootThrowingSpear() {
    if (!SCRT_FlyingLightningBallRobot) return;
    SCRT_FlyingLightningBallRobot->ShootLightningBall(
        VariousInfo::flyingLightningBallRobotStatList[difficultyLevel].ballsPerVolley);
}

void Enemy106::Retaliate() {
    if (defenseType != Defense::Normal || !SCRT_FlyingLightningBallRobot || GadgetIsBusy()) return;
    if (Random::OneIn(5)) SCRT_FlyingLightningBallRobot->MoveToThePlayerAndCircleElectricAttack(1);
}

}  // namespace game
