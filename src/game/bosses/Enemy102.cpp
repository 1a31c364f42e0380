/*
 * Runs an archer who keeps his distance and shoots as he moves. Decide first picks a movement on
 * the floor or in the air, then, if he is in view, adds a shot or a teleport in its place. Attack
 * plays the motion, and ShootArrow1 turns an angle into a single arrow or a fan. Retaliate drops
 * grenades and teleports him away. The number of boots, read once in Init, sets how often he
 * teleports and how many grenades he drops, and helps to choose the fan.
 */
#include "game/bosses/Enemy102.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/Saved.h"
#include "game/core/data/Sprites.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/WeaponStats.h"
#include "game/fighters/rig/Figure.h"

namespace game {
namespace {

constexpr int kArcherBody = 11;
constexpr int kFirstBow = 5;
constexpr int kBootsPerTier = 3;

constexpr float kTooClose = 12;
constexpr float kShortTeleport = 5;
constexpr int kTeleportDraws = 20;
// His chest no lower than this, or he would appear with his feet in the floor, and be thrown out of it.
constexpr int kLowestTeleport = 2;
constexpr int kHighestTeleport = 15;
// Counted down by the loop like a stun, this is three of its ticks.
constexpr float kPauseOfALeap = 0.25f;

constexpr int kWholeTurn = 360;
constexpr float kSingleArrowSpeed = 60;
constexpr float kFanArrowSpeed = 30;
constexpr int kGrenadePower = 500;

}  // namespace

void Enemy102::Init(int slot, int /*weaponValue*/) {
    ArmBoss(slot);
    const int boots = currentUnlockedBootsNumber_ = Saved::currentUnlockedBootsNumber.Get();
    // Whole division: 0 to 2 boots give tier 0, 7 boots give tier 2.
    TakeWeaponAndHelm(kFirstBow, boots / kBootsPerTier);
    ChangeCharacterAnimType(kArcherBody);
    TakeOwnClips();

    SR_Boots->sprite = Clamped(Sprites::instance->bootsSpriteList, boots + 1);
    WearCloakFor(boots);
}

std::string_view Enemy102::OpeningLine() const {
    return Random::Pick(VariousInfo::bootsBossSpeechList);
}

void Enemy102::TakeTheStage() {
    MoveToThePosition(BesideTheHero());
    if (!GM::OnHiddenStage()) AppearJump();
}

void Enemy102::Decide() {
    IsOnTheFloor() ? DecideOnTheFloor() : DecideInTheAir();
    if (!IsVisible()) return;
    // The more boots he has lost, the more he flits about.
    if (Random::OneIn(17 - currentUnlockedBootsNumber_)) return Teleport(kShortTeleport);
    Attack();
}

void Enemy102::DecideOnTheFloor() {
    const Vec2 toHero = Hero().Position() - Record().pos;
    if (toHero.Length() < kTooClose) return JumpAwayToTheTarget();
    if (toHero.Length() < Hero().hitSize + attackRange.x && toHero.y > 1) return JumpToTheTarget(Jump::StraightUp);
    // Outside Idle he keeps to the motion he is in, so a run is not started over at each decision.
    if (!at->IsIn(Kolvarin::Idle)) return;
    Random::OneIn(5) ? Teleport(kShortTeleport) : StartRunning();
}

// Back, or right over the hero's head.
void Enemy102::JumpAwayToTheTarget() {
    // A negative first number turns the hop away from the hero.
    if (Random::OneIn(2)) return HopTowardTheHero(-Random::Int(5, 8), 24);
    // Drawn in a statement of its own, since C++ does not fix the order in which the arguments of
    // a call are evaluated.
    const int ahead = Random::Int(16, 20);
    HopTowardTheHero(ahead, Random::Int(15, 22));
    freezingTime = kPauseOfALeap;
}

void Enemy102::Teleport(float minDistance) {
    // Spawned before the move, or both puffs would appear at the new place.
    Generator::SpawnObj(Kind::Vanish, TF_CenterBone->Position());
    MoveToThePosition(MoveAwayPositionFromThePlayer(minDistance));
    Generator::SpawnObj(Kind::Vanish, TF_CenterBone->Position() + Vec2{0, 2});
}

// Should no draw be far enough, the farthest of them serves.
Vec2 Enemy102::MoveAwayPositionFromThePlayer(float minDistance) {
    const Vec2 hero = Hero().Position();
    const float halfWidth = Cam::instance->screenSize.x;
    // Starts at distance zero from the hero, so nearly any draw improves on it. For a least
    // distance of 12, draws at 7, 9 and 13 are each kept in turn, and the third ends the loop.
    Vec2 best = hero;
    for (int draw = 0; draw < kTeleportDraws && Distance(hero, best) < minDistance; ++draw) {
        const Vec2 point{Cam::X() + Random::Float(-halfWidth, halfWidth),
                         static_cast<float>(Random::Int(kLowestTeleport, kHighestTeleport + 1))};
        if (Distance(hero, point) > Distance(hero, best)) best = point;
    }
    return best;
}

void Enemy102::Attack() {
    justStartedMove = true;
    LookAtThePlayer();
    ShowAttackZone(Zone::CircleCol, -7);
    at->Play(Kolvarin::WeaponAttackFirst, Level() * 0.01f);
}

// Any other number is no angle: the string sounds, but nothing leaves it.
void Enemy102::ShootArrow1(int angle) {
    // kFan lies far outside a whole turn, so it cannot be taken for an angle.
    if (angle == kFan) {
        ShootFan();
    } else if (std::abs(angle) <= kWholeTurn) {
        GenArrow(static_cast<float>(angle), kSingleArrowSpeed);
    }
    Audio::Play(Sfx::Bow);
}

void Enemy102::ShootFan() {
    // The row is the sum of both numbers and is not clamped, so the table must reach as far as the
    // highest difficulty plus 10.
    const auto& fan = VariousInfo::arrowAngleList[difficultyLevel + std::min(currentUnlockedBootsNumber_, 10)];
    // One draw for the whole fan keeps its gaps even. A step of 25 with a draw of -5 is 20, and
    // two arrows a side then fly at -40, -20, 0, 20 and 40.
    const float step = fan.angleStep + static_cast<float>(Random::Int(-10, 0));
    for (int i = -fan.arrowsPerSide; i <= fan.arrowsPerSide; ++i) {
        GenArrow(step * static_cast<float>(i), kFanArrowSpeed * fan.speedFactor);
    }
}

void Enemy102::GenArrow(float angle, float speed) {
    const Vec2 velocity = TowardFacing(Calc::AngleToVelocity(angle)) * speed;
    Generator::SpawnObj(Kind::Arrow1, Position() + kChest,
                        {Layers::EnemyAttacks, AttackPower(), velocity.x, velocity.y, ZoneKind::Plain, 0, 0});
}

// His own grenades must not win the challenge for the hero.
float Enemy102::DamageOf(const AttackInfo& attackInfo) const {
    // Bombs skip the common reckoning, and their power counts in full.
    if (attackInfo.kindOfWeapon != WeaponFamily::Bomb) return Boss::DamageOf(attackInfo);
    return GM::OnHiddenStage() ? 0 : static_cast<float>(attackInfo.power);
}

void Enemy102::Retaliate() {
    if (defenseType != Defense::Normal) return;
    // Shared by all the grenades of one answer, so they get the same fuse.
    const float bombTimer = Random::Float(1, 2);
    const auto drop = [&](float leftmost, float rightmost) {
        Generator::SpawnObj(Kind::Grenade, TF_CenterBone->Position(),
                            {Random::Float(leftmost, rightmost), Random::Float(5, 25), bombTimer, kGrenadePower});
    };
    // From 7 boots there are three grenades, to the left, middle and right; from 2 to 6 the middle
    // one is left out; below 2 a single one falls anywhere across the width.
    if (currentUnlockedBootsNumber_ >= 7) drop(-5, 5);
    if (currentUnlockedBootsNumber_ >= 2) {
        drop(-15, -5);
        drop(5, 15);
    } else {
        drop(-15, 15);
    }
    Audio::Play(Sfx::GrenadeToss);
    // Comes last, because the grenades start from his body and are to stay where he was hit.
    Teleport(kTooClose);
}

}  // namespace game
