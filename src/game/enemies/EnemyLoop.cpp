/*
 * Makes the enemy's decisions, one tick at a time. Motions lets him enter, then waits, gives
 * Interrupt, the stun and CheckAction their say in that order, and calls Decide only if none of
 * them claims the tick. Styles change his behaviour by overriding these steps, while Strike and
 * BeginMove mark a new move for the floor watcher.
 */
#include "game/core/YieldInstructionCache.h"
#include "game/enemies/TypeOfEnemy.h"

namespace game {
namespace {

constexpr float kEntranceSeconds = 2;
constexpr float kLowestAirAttack = 3;
constexpr float kRunFade = 0.1f;

}  // namespace

Routine TypeOfEnemy::Motions() {
    co_await Entrance();
    while (IsAlive()) {
        co_await WaitForSeconds(kTick);
        // Life is tested again because he may have died during the wait. Interrupt comes first, so
        // it can cut into a move, and a tick it claims does not shorten the stun.
        if (!IsAlive() || Interrupt() || SitsOutStun() || CheckAction()) continue;
        LookAtThePlayer();
        Decide();
    }
}

Routine TypeOfEnemy::Entrance() {
    if (!ChoosesToLeapIn()) co_return;
    AppearJump();
    co_await WaitForSeconds(kEntranceSeconds);
}

bool TypeOfEnemy::ChoosesToLeapIn() {
    LookAtThePlayer();
    if (Random::OneIn(2)) return true;
    PutOnTheFloor();
    return false;
}

bool TypeOfEnemy::SitsOutStun(float tick) {
    if (freezingTime <= 0) return false;
    // May end below zero, which counts as over: 0.25 at a tick of 0.1 sits out three ticks.
    freezingTime -= tick;
    return true;
}

void TypeOfEnemy::Decide() {
    if (CanStrike()) {
        Strike();
    } else if (IsOnTheFloor()) {
        DecideOnTheFloor();
    } else {
        DecideInTheAir();
    }
}

void TypeOfEnemy::DecideOnTheFloor() {
    if (HeroIsNearAndAbove()) return JumpToTheTarget(Jump::AtTheHero);
    StartRunning();
}

void TypeOfEnemy::DecideInTheAir() {
    // Other clips are left to finish. Clearing the flag below makes the coming touchdown a change,
    // so that WatchTheFloor calls Land.
    if (!at->IsIn(Kolvarin::Idle) && !at->IsIn(Kolvarin::Run)) return;
    currentOnTheFloorFlag = false;
    at->Play(Kolvarin::Jumping, 0);
}

bool TypeOfEnemy::CanStrike() const {
    // In the air he must be above 3 to strike; at 2 he is too low and falls on.
    const bool hasFooting = IsOnTheFloor() || Position().y > kLowestAirAttack;
    return PlayerInTheEnemyAttackZone() && Hero().IsAlive() && hasFooting && IsVisible();
}

void TypeOfEnemy::Strike() {
    justStartedMove = true;
    Attack();
}

void TypeOfEnemy::BeginMove(Kolvarin::State state, float normalizedTime) {
    attackingNow = true;
    // IE_Update skips one floor check for this, so a jumping or landing clip cannot replace the
    // move as it starts.
    justStartedMove = true;
    at->Play(state, normalizedTime);
}

void TypeOfEnemy::WindUp(float seconds, float lessPerStage) {
    // With 0.4 seconds and 0.01 less per level, level 5 winds up for 0.35.
    SlowMotionControl(seconds - lessPerStage * static_cast<float>(difficultyLevel));
}

bool TypeOfEnemy::HeroIsWithin(float extraRange) const {
    return Calc::IsTherePlayerInTheEnemyRangeOfAttack(Slot(), attackRange, extraRange);
}

bool TypeOfEnemy::HeroIsNearAndAbove() const {
    return HeroIsWithin(kLeapRange) && Hero().Position().y > Record().pos.y + 2;
}

// The clip's events are what move him.
void TypeOfEnemy::StartRunning() {
    if (at->IsIn(Kolvarin::Idle) && Hero().IsAlive()) at->CrossFade(Kolvarin::Run, kRunFade);
}

}  // namespace game
