/*
 * Arms a cloaked leaper with a hammer and cuts his spinning fall short near the floor, where
 * Interrupt swaps the spin for a stomp. ShootHommingMagic3 sends out the four homing shots.
 */
#include "game/enemies/Enemy16.h"

#include "game/core/data/AnimClips.h"

namespace game {
namespace {

constexpr int kAppearanceEntry = 9;
constexpr int kFirstHammer = 22;
constexpr int kBodyType = 18;
constexpr Kolvarin::State kStomp = Kolvarin::SpecialMotionOne;
constexpr float kStompHeight = 2;
constexpr float hammerStompAngleList[] = {0, 180, 50, 130};

}  // namespace

void Enemy16::Init(int slot, int /*weaponValue*/) {
    ArmCloakedLeaper(slot, kAppearanceEntry, kFirstHammer);
    ChangeCharacterAnimType(kBodyType);
    at->SetClip(kStomp, AnimClips::instance->specialAttack[7]);
}

// He is on the floor before it can be taken for an ordinary landing.
bool Enemy16::Interrupt() {
    if (!IsSpinningDownTo(kStompHeight)) return false;
    // With the flag already set, WatchTheFloor sees no change once he is down, so Land never
    // replaces the stomp with the landing clip.
    currentOnTheFloorFlag = true;
    PutOnTheFloor();
    at->Play(kStomp, 0);
    return true;
}

void Enemy16::FightUpClose() {
    if (Random::OneIn(3)) return Strike();
    HopAndSpin();
}

void Enemy16::ShootHommingMagic3(float /*shootingAngle*/) {
    for (const float angle : hammerStompAngleList) ShootHomingShot({Position().x, 1}, angle, TurnRate());
}

}  // namespace game
