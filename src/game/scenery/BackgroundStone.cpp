#include "game/scenery/BackgroundStone.h"

#include "game/core/Audio.h"
#include "game/core/Cam.h"
#include "game/core/Generator.h"
#include "game/core/Layers.h"
#include "game/core/data/Sprites.h"
#include "game/scenery/Area.h"
#include "game/scenery/BackgroundStoneManager.h"

namespace game {
namespace {

constexpr int kLargestTilt = 45;
constexpr float kFrontDrop = 7;
constexpr int kOrderBehind = 5;
constexpr Color kGreyBehind{0.7f, 0.7f, 0.7f, 1};
constexpr float kLeaveDistance = 50;

/// Most areas show any stone anywhere. The last two have pieces that are too bulky to stand before the fighters,
/// and others that only stand there.
Sprites::List PicturesFor(Area area, bool inFront) {
    const Sprites::Stones& stones = StonesOf(area);
    if (inFront) return stones.front;
    if (area == Area::Laboratory) return stones.whole.first(3);
    if (area == Area::MechDump) return stones.whole.first(4);
    return stones.whole;
}

Sfx BreakSoundOf(Area area) {
    switch (area) {
        case Area::Frozen:
        case Area::DragonTomb: return Sfx::IceBreak;
        case Area::PowerCircle:
        case Area::Laboratory: return Sfx::GlassBreak;
        case Area::MechDump: return Sfx::ScrapCrash;
        default: return Sfx::RockBreak;
    }
}

}  // namespace

void BackgroundStone::Init(const Spawn& spawn) {
    foreground = spawn[0] != 0;
    prefabNum = spawn.copy;

    const Sprites::List pictures = PicturesFor(ShownArea(), foreground);
    if (!pictures.empty()) sr->sprite = Random::Looks().Pick(pictures);
    tf->SetLocalRotation(Random::Looks().Int(-kLargestTilt, kLargestTilt));
    foreground ? StandInFront() : StandBehind();
    // Measured last, so that the scale of the copy's previous use has no say in whether it can break.
    spriteSize = sr->Bounds().Size();

    BackgroundStoneManager::instance->backgroundStonePosXList.at(prefabNum) = tf->LocalPosition().x;
    RestartRoutine(co, IE_CheckOutOfScreen());
}

void BackgroundStone::StandInFront() {
    sr->sortingLayer = SortingLayers::Foreground;
    sr->sortingOrder = kOrderInFront;
    tf->SetLocalScale(1);
    tf->Translate({0, -kFrontDrop});
    sr->color = kWhite;
}

void BackgroundStone::StandBehind() {
    sr->sortingLayer = SortingLayers::Background3;
    sr->sortingOrder = kOrderBehind;
    tf->SetLocalScale(2);
    // The haze that lies over everything behind the fighters gives it the light of the sky.
    sr->color = kGreyBehind;
}

void BackgroundStone::DeActive(bool explosion) {
    if (explosion) {
        Generator::SpawnObj(Kind::ExplosionIceParticle, tf->Position() + Vec2{0, 1});
        Audio::Play(BreakSoundOf(ShownArea()));
    }
    BackgroundStoneManager::instance->backgroundStonePosXList.at(prefabNum) = BackgroundStoneManager::kFreeSlot;
    Object().SetActive(false);
}

Routine BackgroundStone::IE_CheckOutOfScreen() {
    while (std::abs(tf->Position().x - Cam::X()) < kLeaveDistance) co_await Seconds(1);
    DeActive(false);
}

}  // namespace game
