/*
 * A cloaked leaper who also casts from a distance, using a clip assigned when he is set up.
 */
#include "game/enemies/Enemy14.h"

#include "game/core/data/AnimClips.h"

namespace game {
namespace {

constexpr int kAppearanceEntry = 7;
constexpr int kFirstSword = 19;
constexpr Kolvarin::State kCast = Kolvarin::SpecialMotionOne;
constexpr float kCastWindUp = 0.4f;

}  // namespace

void Enemy14::Init(int slot, int /*weaponValue*/) {
    ArmCloakedLeaper(slot, kAppearanceEntry, kFirstSword);
    at->SetClip(kCast, AnimClips::instance->specialAttack[4]);
}

void Enemy14::Approach() {
    // He casts only while visible and with the hero outside leaping range; otherwise he runs.
    if (HeroIsWithin(kLeapRange) || !IsVisible()) return StartRunning();
    BeginMove(kCast);
    ShowAttackZone(Zone::CircleCol);
    WindUp(kCastWindUp);
}

}  // namespace game
