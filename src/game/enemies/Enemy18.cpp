#include "game/enemies/Enemy18.h"

#include "game/core/data/AnimClips.h"

namespace game {
namespace {

constexpr int kAppearanceEntry = 11;
constexpr int kFirstBow = 23;
constexpr Kolvarin::State kRoll = Kolvarin::SpecialMotionOne;
constexpr int kOneInShootsBack = 5;
constexpr float kFanSpread = 30;
// A fan aimed up by just this much closes to it, so that its lowest arrow flies level.
constexpr int kNarrowFan = 15;

}  // namespace

void Enemy18::Init(int slot, int /*weaponValue*/) {
    ArmFanArcher(slot, kFirstBow, CountAppearance(kAppearanceEntry));
    DyeCloak();
    at->SetClip(Kolvarin::Landing, AnimClips::instance->landing[2]);
    at->SetClip(kRoll, AnimClips::instance->specialAttack[5]);
}

void Enemy18::Evade() {
    LookAtThePlayer();
    if (!Random::OneIn(3) && HasRoomBehind()) return BeginMove(kRoll);
    JumpAndFan();
}

bool Enemy18::Sidestep() {
    if (Random::OneIn(kOneInShootsBack)) return false;
    Evade();
    return true;
}

void Enemy18::ShootMultipleArrow1(int angle) {
    const auto centre = static_cast<float>(angle);
    const float spread = angle == kNarrowFan ? centre : kFanSpread;
    Shoot({centre, centre + spread, centre - spread});
}

}  // namespace game
