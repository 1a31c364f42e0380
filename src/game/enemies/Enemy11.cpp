/*
 * Sets up the archer with a bow tier that grows with his counted appearances, and varies his fans
 * by area.
 */
#include "game/enemies/Enemy11.h"

#include "game/core/data/AllAreasInfo.h"

namespace game {
namespace {

// Enemy10 uses entries 0 to 3, one for each family.
constexpr int kAppearanceEntry = 4;
constexpr int kFirstBow = 5;
constexpr int kMostCounted = 5;
constexpr int kFirstAreaWithFans = 2;
constexpr float kPairSpread = 20;
constexpr float kFanSpread = 30;

}  // namespace

void Enemy11::Init(int slot, int /*weaponValue*/) {
    ArmFanArcher(slot, kFirstBow, CountAppearance(kAppearanceEntry, kMostCounted));
}

bool Enemy11::FansUnprovoked() const {
    return AllAreasInfo::areaNumber >= kFirstAreaWithFans;
}

bool Enemy11::Sidestep() {
    if (!Random::OneIn(2)) return false;
    JumpAndFan();
    return true;
}

void Enemy11::ShootMultipleArrow1(int angle) {
    const auto centre = static_cast<float>(angle);
    // For angle 90, area 2 shoots at 110 and 70, while area 3 shoots at 90, 120 and 60.
    if (AllAreasInfo::areaNumber <= kFirstAreaWithFans) return Shoot({centre + kPairSpread, centre - kPairSpread});
    Shoot({centre, centre + kFanSpread, centre - kFanSpread});
}

}  // namespace game
