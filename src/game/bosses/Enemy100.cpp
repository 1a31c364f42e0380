/*
 * Runs a flying boss who chooses between two moves, a blink to the hero with a blow and a blink
 * into the sky with a cast. Decide picks one, and meleeAttackCount_ forces a cast after two dashes
 * in a row. Both moves go through Blink, which shifts him and takes his hit box away for one step.
 * Gravity stays off except while he waits for the hero.
 */
#include "game/bosses/Enemy100.h"

#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Saved.h"
#include "game/core/data/Sprites.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/rig/Cloak.h"
#include "game/fighters/rig/Figure.h"

namespace game {
namespace {

constexpr int kHelm = 7;
// Before any cloak is won there is no colour to borrow for his helm.
constexpr int kFirstHelmColour = 10;
constexpr int kMostDashesInARow = 2;
constexpr int kOneInCasts = 5;
constexpr Vec2 kHerosHeart{0, 2.5f};
constexpr float kBelowTheHero = 0.2f;
constexpr float kCastSpread = 20;
constexpr float kBoltPowerShare = 0.8f;

}  // namespace

void Enemy100::Init(int slot, int /*weaponValue*/) {
    ArmBoss(slot);
    EquipGetOrDrop(Equipping::Nothing);
    TakeOwnClips();
    Fly();

    const int cloaks = Saved::currentUnlockedCloakNumber.Get();
    SR_Helm->sprite = Sprites::instance->helmSpriteList[kHelm];
    // After three cloaks the helm has colour 3 and the cloak colour 4. Only the cloak's index is
    // clamped, so the number won must itself lie within the table.
    SR_Helm->color = VariousInfo::cloakInfo[cloaks == 0 ? kFirstHelmColour : cloaks].c;
    SCRT_Cloak->ChangeColor(Clamped(VariousInfo::cloakInfo, cloaks + 1).c);
}

std::string_view Enemy100::OpeningLine() const {
    return Clamped(VariousInfo::cloakBossSpeechList, Saved::currentUnlockedCloakNumber.Get());
}

void Enemy100::Fly() {
    rb->SetGravityScale(0);
    rb->SetVelocity({});
}

Routine Enemy100::WaitForTheHero() {
    rb->SetGravityScale(characterGravity);
    co_await Boss::WaitForTheHero();
    // If he died during the wait, gravity stays on, or his body would hang in the air.
    if (IsAlive()) Fly();
}

void Enemy100::Decide() {
    if (Random::OneIn(kOneInCasts) || meleeAttackCount_ >= kMostDashesInARow) return CastFromTheSky();
    DashAtTheHero();
}

void Enemy100::Blink(Vec2 touchedPos) {
    MoveToThePosition(touchedPos, {});
    // Restarted, so that an earlier blink cannot switch the hit box back on in the middle of this
    // one.
    RestartRoutine(CO_ZorrinInvincibility, IE_ZorrinInvincibility());
}

// As for the hero, nothing that lies between the two places can hit him.
Routine Enemy100::IE_ZorrinInvincibility() {
    COL_HitBox->SetEnabled(false);
    co_await NextStep;
    // If he dies within that step, the box stays off.
    COL_HitBox->SetEnabled(IsAlive());
}

void Enemy100::DashAtTheHero() {
    ++meleeAttackCount_;
    currentOnTheFloorFlag = true;
    const Vec2 hero = Hero().Position();
    const bool inReach = Distance(hero + kHerosHeart, Position()) < attackRange.x;
    // Out of reach, he lands on the near side of the hero. With the hero at 20 on his right, a hit
    // size of 1 and a range of 3, that is 20 - 4 = 16.
    const float x = inReach ? Position().x : hero.x - SideOfHero() * (Hero().hitSize + attackRange.x);
    Blink(Vec2{x, hero.y - kBelowTheHero} + kChest);
    LookAtThePlayer();
    Attack();
}

void Enemy100::CastFromTheSky() {
    meleeAttackCount_ = 0;
    Blink({Cam::X() + Random::Float(-kCastSpread, kCastSpread), static_cast<float>(Random::Int(4, 16))});
    LookAtThePlayer();

    StartMove(Kolvarin::SpecialMotionZero, Level() * 0.01f);
    Generator::SpawnObj(Kind::Cast, TF_CenterBone->Position());
    WindUp(kWindUp, 0.01f);
}

void Enemy100::ShootHommingMagic1() {
    // The sign carries his facing, and the size grows with his level: 1 at level 2, 2 at level 22.
    const float speedFactor = Facing() * (Level() + 18) * 0.05f;
    Generator::SpawnObj(Kind::HommingMagic1, TF_InHands[kFar]->Position(),
                        {speedFactor, static_cast<float>(basicAtkPower) * kBoltPowerShare}, Hero().tf);
}

float Enemy100::ExtraShare() const {
    return difficultyLevel == 2 ? 0.2f : Boss::ExtraShare();
}

}  // namespace game
