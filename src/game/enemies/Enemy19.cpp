/*
 * Runs a brawler who mixes dashes and punches with two ways of backing off. Interrupt may cut a
 * dash short with a punch, and Retaliate answers a hit by drawing a new habit_, which Trick then
 * follows until the next such answer.
 */
#include "game/enemies/Enemy19.h"

#include "game/core/data/AnimClips.h"

namespace game {
namespace {

constexpr int kAppearanceEntry = 12;
constexpr float kDashSpeed = 150;

constexpr Kolvarin::State kBackLeap = Kolvarin::SpecialMotionTwo;
constexpr int kOneInBackLeaps = 5;
constexpr float kBackLeapLift = 25;
constexpr float kBackLeapSlamAhead = 3;

constexpr Kolvarin::State kBackDash = Kolvarin::SpecialMotionThree;
constexpr Vec2 kBackDashVelocity{-25, 0};

}  // namespace

void Enemy19::Init(int slot, int /*weaponValue*/) {
    ArmBrawler(slot, kAppearanceEntry);
    DyeCloak();
    at->SetClip(kBackLeap, AnimClips::instance->specialAttack[9]);
    at->SetClip(kBackDash, AnimClips::instance->specialAttack[11]);
}

bool Enemy19::Interrupt() {
    // Higher levels may punch sooner: past 0.5 of the clip at level 0, past 0.35 at level 5.
    const float earliest = 0.5f - 0.03f * static_cast<float>(difficultyLevel);
    const bool endsDash = at->IsIn(Kolvarin::Dash) && at->NormalizedTime() > earliest;
    if (!endsDash || !HeroIsInPunchRange() || !Random::OneIn(3)) return false;
    LookAtThePlayer();
    DashPunch();
    return true;
}

void Enemy19::Trick() {
    switch (habit_) {
        case Habit::Dash: return Dash(kDashSpeed * Random::Float(0.8f, 1));
        case Habit::DashPunch: return DashPunch();
        case Habit::BackDash: return BackDash();
    }
}

void Enemy19::Lunge() {
    Random::OneIn(kOneInBackLeaps) ? BackLeap() : DashPunch();
}

void Enemy19::Retaliate() {
    if (!HeroIsLow()) return;
    habit_ = Random::Pick(std::array{Habit::Dash, Habit::DashPunch, Habit::BackDash});
    LookAtThePlayer();
    habit_ == Habit::Dash ? BackLeap() : BackDash();
}

// The nearer the hero, the farther back; from a long way off it turns into a leap at him.
void Enemy19::BackLeap() {
    // With a draw of 30, a hero 10 away gives 15 backwards, and one 24 away gives -6, which is
    // towards him.
    const float back = static_cast<float>(Random::Int(30, 35)) - 1.5f * DistanceToHero();
    rb->SetVelocity(TowardFacing({-back, kBackLeapLift}));
    BeginMove(kBackLeap);
}

void Enemy19::BackDash() {
    rb->SetVelocity(TowardFacing(kBackDashVelocity));
    BeginMove(kBackDash);
}

void Enemy19::Land() {
    // The state must still be the back leap here, as it alone picks the slam over the ordinary
    // landing.
    at->IsIn(kBackLeap) ? SlamDown(kBackLeapSlamAhead) : Brawler::Land();
}

}  // namespace game
