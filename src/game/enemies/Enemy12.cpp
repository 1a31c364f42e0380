/*
 * Arms the mage and decides by area and hits taken whether he panics.
 */
#include "game/enemies/Enemy12.h"

#include "game/core/data/AllAreasInfo.h"

namespace game {
namespace {

constexpr int kAppearanceEntry = 5;
constexpr int kFirstStaff = 6;
constexpr int kFirstAreaWithPanic = 6;
constexpr int kMostHitsBorne = 4;

}  // namespace

void Enemy12::Init(int slot, int /*weaponValue*/) {
    ArmMage(slot, kAppearanceEntry, kFirstStaff);
}

bool Enemy12::Panics(int hits) const {
    // Zero hits never cause panic, and each further hit makes it likelier.
    return AllAreasInfo::areaNumber >= kFirstAreaWithPanic && Random::Int(0, kMostHitsBorne) < hits;
}

}  // namespace game
