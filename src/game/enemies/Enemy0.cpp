#include "game/enemies/Enemy0.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/core/GM.h"
#include "game/core/Generator.h"
#include "game/core/Saved.h"
#include "game/core/TouchEvent.h"
#include "game/core/data/AnimClips.h"
#include "game/core/data/Sprites.h"
#include "game/fighters/Player.h"
#include "game/screens/HUD_TargetingCircle.h"
#include "game/screens/HowToControl.h"

namespace game {
namespace {

constexpr int kOneInWithGrenade = 10;
constexpr int kFirstStageWithGrenades = 3;
constexpr int kOneInLeaps = 5;
constexpr int kScoreThatEndsTheHint = 600;
constexpr float kHintMargin = 5;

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
        Generator::SpawnObj(Kind::TargetingCircle, TF_CenterBone->Position(), {HUD_TargetingCircle::Subject::Character},
                            TF_CenterBone);
        Saved::firstPlay.Set(Saved::kAttackTaught);
    }
    return TypeOfEnemy::Entrance();
}

void Enemy0::HowToAttackTutorial() const {
    const bool beginner =
        Saved::firstPlay.Get() <= Saved::kAttackTaught && Saved::highestScore.Get() < kScoreThatEndsTheHint;
    if (!beginner || TouchEvent::IsDemo() || !IsVisible(kHintMargin)) return;

    // A command that the hero has yet to carry out may be the very tap that the hint asked for.
    const Player& hero = *Player::instance;
    if (!hero.IsAlive() || hero.attackingNow || hero.kindOfMotion != Player::Motion::None) return;
    HowToControl& hint = *GM::instance->SCRT_HowToControl;
    if (!hint.IsShowing()) hint.ShowHowToAttack(TF_CenterBone->Position());
}

void Enemy0::DecideOnTheFloor() {
    HowToAttackTutorial();
    if (HoldsGrenade() && Hero().IsAlive() && IsVisible()) {
        at->Play(Kolvarin::Throwing);
    } else if (!HeroIsNearAndAbove()) {
        StartRunning();
    } else if (Random::OneIn(kOneInLeaps)) {
        JumpToTheTarget(Jump::AtTheHero);
    }
}

}  // namespace game
