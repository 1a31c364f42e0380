/*
 * Gives the hero its motion, either from the pointer or from a demo routine, which both write the
 * same fields: the two world positions, `currentEnemyNumber` and the hero's `kindOfMotion`. While
 * the hero lives, the pointer is read once a frame: a press marks the start, holding records the
 * path, and lifting decides between a tap, a swipe and a scribble, which gives no command. `Init`
 * and `TouchEventStart` each stop the other's routine, so that the two do not command the hero at
 * once.
 */
#include "game/core/TouchEvent.h"

#include "engine/draw/Camera.h"
#include "engine/system/Input.h"
#include "engine/ui/Canvas.h"
#include "game/core/AllObjectsInfo.h"
#include "game/core/Calc.h"
#include "game/core/GM.h"
#include "game/core/YieldInstructionCache.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

constexpr float kLowestTouch = 2;
constexpr float kGestureStepShare = 0.1f;

// In pixels. The window may be resized, so it is not kept.
float MinSwipeDistance() {
    // At 1920 by 1080 this is 62.2 + 70, about 132 pixels, and a drag then keeps a point after
    // every 13 or so.
    return Screen::Size().x * Screen::Size().y * 0.00003f + 70;
}

Vec2 PointerInWorld() {
    const Vec2 point = Camera::instance->ScreenToWorld(Input::PointerPosition());
    return {point.x, std::max(point.y, kLowestTouch)};
}

}  // namespace

void TouchEvent::Init() {
    // This must come before the restart below, or it would stop the new demo as well.
    StopAllRoutines();
    touchDownWorldPos = releaseWorldPos = {};
    currentEnemyNumber = 0;
    RestartRoutine(CO_PlayerAI, PlayerAI());
}

void TouchEvent::TouchEventStart() {
    StopRoutine(CO_PlayerAI);
    RestartRoutine(CO_TouchEvent, IE_TouchEvent());
}

Routine TouchEvent::IE_TouchEvent() {
    while (Player::instance->IsAlive()) {
        ReadPointer();
        co_await NextFrame;
    }
}

void TouchEvent::ReadPointer() {
    if (Input::PointerPressed()) {
        touchDownMousePos_ = Input::PointerPosition();
        touchDownWorldPos = PointerInWorld();
        drag_.Begin(touchDownMousePos_);
    } else if (Input::PointerHeld()) {
        drag_.Add(Input::PointerPosition(), MinSwipeDistance() * kGestureStepShare);
    } else if (Input::PointerReleased() && !Canvas::IsPointerOverControl()) {
        Release();
    }
}

void TouchEvent::Release() {
    releaseWorldPos = PointerInWorld();
    // Tested before the distance, since a scribble can end near its start or far from it, and
    // would then pass for a tap or a swipe.
    if (drag_.IsGesture()) return;
    if (Distance(touchDownMousePos_, Input::PointerPosition()) <= MinSwipeDistance()) {
        return SetKindOfMotionFromRelreaseWorldPosition();
    }
    Player::instance->LookAtTheTarget(releaseWorldPos);
    Player::instance->kindOfMotion = Player::Motion::Swipe;
}

void TouchEvent::SetKindOfMotionFromRelreaseWorldPosition() {
    Player& hero = *Player::instance;
    const auto touched = Calc::FindEnemiesForMeleeAttack(releaseWorldPos);
    if (!touched) {
        hero.kindOfMotion = Player::Motion::Leap;
        return;
    }

    // The target changes even in the middle of a blow, while the motion below waits unless that
    // blow may be cut short.
    currentEnemyNumber = *touched;
    const WeaponFamily family = hero.GetKindOfWeaponNumber();
    // The spear's spin and the bow's volley are long, so a new target may cut them short.
    if (hero.at->IsIn(Kolvarin::SpecialMotionZero) && (family == WeaponFamily::Spear || family == WeaponFamily::Bow)) {
        hero.attackingNow = false;
    }
    if (!hero.attackingNow)
        hero.kindOfMotion = family == WeaponFamily::Staff ? Player::Motion::Cast : Player::Motion::Strike;
}

Routine TouchEvent::PlayerAI() {
    co_await WaitForSeconds(1);
    while (Player::instance->IsAlive()) {
        co_await WaitForSeconds(Random::Float(0.3f, 0.7f));
        ChooseDemoMove();
    }
    co_await WaitForSeconds(1);
    GM::instance->Init();
}

// Three times in five the demo player taps an enemy; otherwise it taps somewhere near, as a person would.
void TouchEvent::ChooseDemoMove() {
    Player& hero = *Player::instance;
    if (hero.attackingNow) return;
    // An aim that touches nobody sets a leap, but the search goes on, so a later enemy can still
    // turn it into a strike. With nobody in view, the motion is left as it was.
    for (const Enemy& enemy : AllObjectsInfo::enemy) {
        if (!enemy.IsAlive()) continue;
        touchDownWorldPos = hero.Position();
        if (!Calc::IsVisibleCharacterOnScreen(enemy.pos, 2)) continue;

        releaseWorldPos =
            Random::Int(0, 5) < 3 ? enemy.pos : hero.Position() + Vec2{Random::Float(-20, 20), Random::Float(0, 8)};
        const auto touched = Calc::FindEnemiesForMeleeAttack(releaseWorldPos);
        hero.kindOfMotion = touched ? Player::Motion::Strike : Player::Motion::Leap;
        if (touched) {
            currentEnemyNumber = *touched;
            return;
        }
    }
}

}  // namespace game
