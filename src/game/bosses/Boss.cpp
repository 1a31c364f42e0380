/*
 * Carries a boss from his setup through his entrance into a loop that waits, checks that he and
 * the hero can act, turns him to the hero and calls `Decide`. The order is fixed here, while the
 * derived boss supplies his line, his delay and his decisions. `ArmBoss` makes hits cost nothing
 * and the end of `Entrance` lifts that, so the loop awaits the entrance first. The remaining
 * methods are moves for those decisions to use.
 */
#include "game/bosses/Boss.h"

#include "game/core/GM.h"
#include "game/core/Saved.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/AnimClips.h"
#include "game/core/data/VariousInfo.h"
#include "game/fighters/rig/Cloak.h"
#include "game/screens/TextBubble.h"

namespace game {
namespace {

constexpr float kBossHpMultiply = 1.15f;
constexpr Vec2 kBubbleOffset{-2, 7};

}  // namespace

void Boss::ArmBoss(int slot) {
    Arm(slot, kBossHpMultiply);
    // A boss is found by his own colour, not by a common enemy's tone in the crowd.
    SetColor();
    defenseType = Defense::JustNoDamage;
}

const FighterClip* Boss::OwnClip(Kolvarin::State state) const {
    // A name such as "Enemy100(Clone)" is cut to "Enemy100". Without a bracket `find` gives
    // `npos`, and `substr` keeps the whole name.
    const std::string_view name = tf->name;
    return AnimClips::instance->OwnClip(name.substr(0, name.find('(')), state);
}

void Boss::TakeOwnClips() {
    for (const Kolvarin::State state : Kolvarin::kAllStates) {
        // A state for which he has no clip of his own keeps the one it had.
        if (const FighterClip* clip = OwnClip(state)) at->SetClip(state, *clip);
    }
}

void Boss::WearCloakFor(int piecesWon) {
    // Counts of 0 and 1 take entries 1 and 2. From 2 on the division rounds down: 2 takes entry 1,
    // 3 and 4 take entry 2, 5 and 6 take entry 3.
    SCRT_Cloak->ChangeColor(VariousInfo::cloakInfo[piecesWon < 2 ? piecesWon + 1 : (piecesWon + 1) / 2].c);
}

Routine Boss::Motions() {
    co_await Entrance();
    const float loopDelay = LoopDelay();
    while (true) {
        // The wait comes first, so every `continue` below costs a full delay and the loop cannot
        // spin without yielding.
        co_await WaitForSeconds(loopDelay);
        if (!IsAlive()) co_return;
        if (MindsTheHeroFirst() && !Hero().IsAlive()) {
            co_await WaitForTheHero();
            continue;
        }
        if (SitsOutStun() || !MayDecide()) continue;
        while (!Hero().IsAlive()) co_await WaitForTheHero();
        // He may have died while he waited for the hero, so his own life is checked again before
        // he acts.
        if (!IsAlive()) co_return;
        LookAtThePlayer();
        Decide();
    }
}

Routine Boss::Entrance() {
    co_await NextStep;
    BodyTrailSwtich(kDashTrail);
    co_await NextStep;
    currentOnTheFloorFlag = false;
    TakeTheStage();
    LookAtThePlayer();

    if (GM::OnHiddenStage()) {
        co_await WaitForSeconds(0.5f);
        Taunt();
        TextBubble::instance->Show(TF_CenterBone->Position() + kBubbleOffset, OpeningLine(), 1.5f);
        co_await WaitForSeconds(1.8f);
    }
    // Until now `Damaged` has counted every hit on him as 0.
    defenseType = Defense::Normal;
}

// The gesture that goes with his opening line.
void Boss::Taunt() {
    const FighterClip* gesture = OwnClip("Taunt");
    if (!gesture) return;
    // The gesture borrows the third special motion, and stays in that slot until another clip is
    // set there.
    at->SetClip(Kolvarin::SpecialMotionThree, *gesture);
    at->Play(Kolvarin::SpecialMotionThree, 0);
}

void Boss::TakeTheStage() {
    if (GM::OnHiddenStage()) return MoveToThePosition(BesideTheHero());
    AppearJump();
}

Vec2 Boss::BesideTheHero() {
    return {Hero().Position().x + 12, 1.5f};
}

float Boss::LoopDelay() const {
    return VariousInfo::enemyLoopDelayList[Saved::currentUnlockedCloakNumber.Get()];
}

bool Boss::MayDecide() const {
    return !CheckAction() || at->IsIn(Kolvarin::Guard) || at->IsIn(Kolvarin::Landing);
}

Routine Boss::WaitForTheHero() {
    while (!Hero().IsAlive()) co_await NextFrame;
    MoveToNearScreenBorderLine();
    co_await WaitForSeconds(1);
}

void Boss::MoveToThePosition(Vec2 touchedPos, Vec2 velocity) {
    rb->SetVelocity(velocity);
    at->Play(Kolvarin::Dash, 0);
    BodyTrailSwtich(kDashTrail);
    // This compares the point with where he still stands, so it has to come before the position
    // changes.
    FaceRight(touchedPos.x > Position().x);
    tf->SetPosition(touchedPos - kChest);
}

bool Boss::HasReasonToLeap(bool fromAfar) const {
    if (HeroIsWithin(kLeapRange)) return HeroIsNearAndAbove();
    return fromAfar && IsVisible();
}

void Boss::JumpToThePlayer() {
    JumpToThePlayer(Leap{});
}

void Boss::JumpToThePlayer(Leap leap) {
    const float toHero = Hero().Position().x - Record().pos.x;
    // The distance serves as the speed: with the hero 10 to the left, the default shares give -4
    // to -8 sideways.
    rb->SetVelocity(
        {Random::Float(leap.leastShare, leap.mostShare) * toHero, Random::Float(leap.leastLift, leap.mostLift)});
}

void Boss::HopTowardTheHero(int ahead, int up) {
    rb->SetVelocity({SideOfHero() * static_cast<float>(ahead), static_cast<float>(up)});
}

void Boss::StartMove(Kolvarin::State state, float normalizedTime) {
    BeginMove(state, normalizedTime);
    ShowAttackZone(Zone::CircleCol);
}

}  // namespace game
