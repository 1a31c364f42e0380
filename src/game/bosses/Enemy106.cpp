/*
 * Spawns the robot and commands it: the signal orders a volley, and a hit taken may order a dive.
 * Both need the gadget pointer, which the robot's own Init sets through
 * SetFlyingLightningBallRobot.
 */
#include "game/bosses/Enemy106.h"

#include "game/core/Generator.h"
#include "game/core/data/VariousInfo.h"

namespace game {

std::string_view Enemy106::OpeningLine() const {
    return Random::Pick(VariousInfo::gemBoss3SpeechList);
}

void Enemy106::SetUpGadget() {
    const auto& stats = VariousInfo::flyingLightningBallRobotStatList[difficultyLevel];
    const float power = Random::Float(1, 1.2f) * static_cast<float>(basicAtkPower);
    // The robot's Init reads these by position: 1 is its speed, 3 the speed of its balls, 4 its
    // power.
    Generator::SpawnObj(Kind::FlyingLightningBallRobot, Position(),
                        {Layers::EnemyAttacks, stats.moveSpeed, stats.ballsPerVolley, stats.ballSpeed, power}, tf);
}

void Enemy106::ShootThrowingSpear() {
    if (!gadget) return;
    gadget->ShootLightningBall(VariousInfo::flyingLightningBallRobotStatList[difficultyLevel].ballsPerVolley);
}

void Enemy106::Retaliate() {
    if (defenseType != Defense::Normal || !gadget || GadgetIsBusy()) return;
    if (Random::OneIn(5)) gadget->MoveToThePlayerAndCircleElectricAttack(1);
}

}  // namespace game
