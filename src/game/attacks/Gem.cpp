/*
 * Pops a gem out with a random picture and counts it when the player touches it. The setup sits in
 * `OnEnable`, so a gem that is switched on again gets a new picture, toss and timer. The picture's
 * index is kept because the gem that flies across the interface is given the same one.
 */
#include "game/attacks/Gem.h"

#include "game/core/Audio.h"
#include "game/core/Calc.h"
#include "game/core/Cam.h"
#include "game/core/GM.h"
#include "game/core/Layers.h"
#include "game/core/YieldInstructionCache.h"
#include "game/core/data/Sprites.h"
#include "game/screens/FlyingGemImageForUI.h"

namespace game {
namespace {

constexpr float kSpin = 1000;
constexpr float kAudibleBounce = 5;

}  // namespace

void Gem::OnEnable() {
    const Sprites::List gems = Sprites::instance->gemSpriteList;
    gemImageArrayNumber_ = Random::Int(0, static_cast<int>(gems.size()));
    sr->sprite = gems[gemImageArrayNumber_];
    col->SetEnabled(false);
    rb->SetVelocity({Random::Float(-7, 7), Random::Float(18, 25)});
    rb->SetAngularVelocity(kSpin * Random::Sign());
    Audio::Play(Sfx::GemTing);
    StartRoutine(IE_DeActive());
}

Routine Gem::IE_DeActive() {
    co_await WaitForSeconds(1);
    // The gem can't be collected in its first second, and the ten seconds of waiting start only
    // now, so it lasts eleven in all.
    col->SetEnabled(true);
    co_await WaitForSeconds(10);
    Object().SetActive(false);
}

void Gem::OnCollisionEnter(const Collision& collision) {
    // Rings only when the gem leaves the floor faster than this, so its last small hops are
    // silent.
    if (collision.other.HasTag(Tags::Floor) && rb->Velocity().y > kAudibleBounce) Audio::Play(Sfx::GemTing);
}

void Gem::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    ++GM::instance->gemAmountInThisGame;
    Audio::Play(Sfx::GemCollect);
    // Same x as the gem, at the top edge of the view: the interface gem's path leads straight up.
    const Vec2 aboveTheView{tf->Position().x, Cam::instance->tf->Position().y + Cam::instance->screenSize.y};
    GM::FlyingGemImageForUI(Calc::WorldPosToCanvasPos(tf->Position()), Calc::WorldPosToCanvasPos(aboveTheView),
                            gemImageArrayNumber_, FlyingGemImageForUI::kSmall);
    Object().SetActive(false);
}

}  // namespace game
