/*
 * Tries ten random spots around the camera at once, then one spot on each side of it twice a
 * second, and spawns a stone where no other is too near. The list of positions ties this together:
 * a stone enters its x under its copy number and frees the slot when it leaves, and both Gen and
 * BreakStones go by that list.
 */
#include "game/scenery/BackgroundStoneManager.h"

#include <algorithm>

#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Pool.h"
#include "game/scenery/Background.h"
#include "game/scenery/BackgroundStone.h"

namespace game {
namespace {

constexpr int kFirstAttempts = 10;
constexpr int kFirstSpread = 30;
/// Later stones are placed this far to either side, where nobody sees them appear.
constexpr float kOutOfSight = 40;
constexpr float kSmallestGap = 10;

}  // namespace

void BackgroundStoneManager::Init() {
    StopRoutine(CO_GenStones);
    backgroundStonePosXList.fill(kFreeSlot);
    if (Background::instance->floorColorSwitch != 0) CO_GenStones = StartRoutine(IE_GenStones());
}

void BackgroundStoneManager::BreakStones(Vec2 blast, float range) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const float x = backgroundStonePosXList[slot];
        // Measured to the stone's foot at height 0: a blast 6 up and 8 to the side is 10 away, so
        // a range of 10 just spares it.
        if (x == kFreeSlot || Distance(blast, {x, 0}) >= range) continue;
        BackgroundStone& stone = *Pool::instance->CopiesOf(Kind::BackgroundStone)[slot].object->Get<BackgroundStone>();
        if (stone.IsBreakable()) stone.DeActive(true);
    }
}

Routine BackgroundStoneManager::IE_GenStones() {
    for (int attempt = 0; attempt < kFirstAttempts; ++attempt) {
        Gen(Cam::X() + Random::Looks().Int(-kFirstSpread, kFirstSpread));
    }
    while (true) {
        co_await Seconds(0.5f);
        Gen(Cam::X() + kOutOfSight);
        Gen(Cam::X() - kOutOfSight);
    }
}

void BackgroundStoneManager::Gen(float x) {
    const auto isTooNear = [x](float taken) { return std::abs(taken - x) < kSmallestGap; };
    // A free slot holds -99999, too far off to block a spot.
    if (std::ranges::any_of(backgroundStonePosXList, isTooNear)) return;
    const bool inFront = Random::Looks().Int(0, 2) == 1;
    Generator::SpawnObj(Kind::BackgroundStone, {x, 0}, {inFront});
}

}  // namespace game
