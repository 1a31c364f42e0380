#include "game/enemies/Enemy0.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/core/Generator.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/data/AnimClips.h"
#include "game/core/data/Sprites.h"

namespace game {
namespace {

constexpr int kOneInWithGrenade = 10;
constexpr int kFirstStageWithGrenades = 3;
constexpr int kOneInLeaps = 5;
constexpr int kRingOnFighter = 0;

}  // namespace

void Enemy0::Init(int slot, int /*weaponValue*/) {
    Arm(slot);
    EquipGetOrDrop(Equipping::Nothing);
    const bool hasGrenade = Random::OneIn(kOneInWithGrenade) && difficultyLevel >= kFirstStageWithGrenades;
    SR_InHand->sprite = hasGrenade ? Sprites::instance->singleSpriteList[Sprites::Single::Grenade] : nullptr;
    SR_InHand->color = kBlack;
    ChangeCharacterAnimType(WeaponFamily::BareHands);
    InitSpecialMotions();
}

// So that a crowd does not move as one, some roll as they land and some somersault.
void Enemy0::InitSpecialMotions() {
    const AnimClips& clips = *AnimClips::instance;
    at->SetClip(Kolvarin::Landing, clips.landing[Random::OneIn(3) ? 2 : 0]);
    const int jump = Random::OneIn(5) ? 1 : 0;
    at->SetClip(Kolvarin::Jumping, clips.jumping[jump]);
    at->SetClip(Kolvarin::JumpingLoop, clips.jumpingLoop[jump]);
}

// The very first enemy that a player meets is pointed out to him.
Routine Enemy0::Entrance() {
    if (!Saved::firstPlay.IsSet() && !TouchEvent::IsDemo()) {
        Generator::SpawnObj(Kind::TargetingCircle, TF_CenterBone->Position(), {kRingOnFighter}, TF_CenterBone);
        Saved::firstPlay.Set(1);
    }
    return TypeOfEnemy::Entrance();
}

void Enemy0::DecideOnTheFloor() {
    if (HoldsGrenade() && Hero().IsAlive() && IsVisible()) {
        at->Play(Kolvarin::Throwing);
    } else if (!HeroIsNearAndAbove()) {
        StartRunning();
    } else if (Random::OneIn(kOneInLeaps)) {
        JumpToTheTarget(Jump::AtTheHero);
    }
}

}  // namespace game
