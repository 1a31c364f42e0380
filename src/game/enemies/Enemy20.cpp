/*
 * Runs a mage who alternates at random between a strike and a ring of eight homing shots, with
 * sameAttackCount_ limiting how far either spell gets ahead.
 */
#include "game/enemies/Enemy20.h"

#include "game/core/data/AnimClips.h"

namespace game {
namespace {

constexpr int kAppearanceEntry = 13;
constexpr int kFirstStaff = 24;
constexpr int kMostHitsBorne = 3;
constexpr int kMostOfOneSpell = 2;
constexpr Kolvarin::State kRing = Kolvarin::SpecialMotionOne;
constexpr float elctricBallAngleList[] = {0, 180, 90, 270, 50, 130, 230, 320};

}  // namespace

void Enemy20::Init(int slot, int /*weaponValue*/) {
    ArmMage(slot, kAppearanceEntry, kFirstStaff);
    DyeCloak();
    at->SetClip(kRing, AnimClips::instance->specialAttack[14]);
    sameAttackCount_ = 0;
}

bool Enemy20::Panics(int hits) const {
    // No hits never cause panic, and more hits make it likelier.
    return Random::Int(0, kMostHitsBorne) < hits;
}

void Enemy20::CastFromAfar() {
    int spell = Random::OneIn(2) ? 1 : -1;
    // The sign of the spell folds both limits into one test. At a count of 2, another ring gives
    // 2, so the count restarts and a strike leaves it at -1.
    if (sameAttackCount_ * spell >= kMostOfOneSpell) {
        sameAttackCount_ = 0;
        spell = -spell;
    }
    sameAttackCount_ += spell;
    spell > 0 ? CastingMultipleHommingMagic() : Strike();
}

void Enemy20::CastingMultipleHommingMagic() {
    BeginMove(kRing);
    ShowAttackZone(Zone::CircleCol, 1);
    WindUp(kCastWindUp);
}

void Enemy20::ShootMagic3() {
    // One offset turns the whole ring, so the gaps between shots stay the same.
    const auto addAngle = static_cast<float>(Random::Int(-49, 50));
    const float turnRate = 0.5f + 0.1f * static_cast<float>(Appearances());
    for (const float angle : elctricBallAngleList) ShootHomingShot(Position() + kChest, angle + addAngle, turnRate);
}

}  // namespace game
