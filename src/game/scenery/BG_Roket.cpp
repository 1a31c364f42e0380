#include "game/scenery/BG_Roket.h"

namespace game {
namespace {

constexpr float kSpeed = 5;
constexpr float kTopOfView = 22;
/// At full size. The rocket flies on until all its smoke has left the view.
constexpr float kTrailLength = 40;

}  // namespace

void BG_Roket::Start() {
    Init();
    StartRoutine(Move());
}

void BG_Roket::Init() {
    tf->SetLocalPosition({Random::Looks().Float(-17, 8), -10});
    rnd = Random::Looks().Float(0.4f, 0.8f);
    tf->SetLocalScale(rnd);
}

Routine BG_Roket::Move() {
    co_await Seconds(startTime);
    while (true) {
        while (tf->LocalPosition().y <= kTopOfView + rnd * kTrailLength) {
            co_await NextStep;
            tf->SetLocalPosition(tf->LocalPosition() + Vec2{0, rnd * kSpeed * Time::FixedDeltaTime()});
        }
        co_await Seconds(Random::Looks().Float(0, 3));
        Init();
    }
}

}  // namespace game
