#include "game/attacks/AdvBeadItem.h"

#include "game/core/YieldInstructionCache.h"
#include "game/fighters/MechOrb_LightningBall.h"
#include "game/fighters/Player.h"

namespace game {
namespace {

// Its move speed, the speed of its balls and their power are at 1, 3 and 4.
constexpr std::array<float, 5> kOrbSettings{13, 10, 0, 50, 100};
constexpr float kSecondsApart = 3.1f;
constexpr float kSecondsToJoin = 0.2f;
constexpr float kLineThickness = 1;
/// Of its length, so that the line thins out as the halves meet.
constexpr float kThickestShare = 0.3f;

Vec2 RandomPoint() {
    return {Random::Float(-20, 20), Random::Float(0, 15)};
}

}  // namespace

void AdvBeadItem::Init() {
    ShowBeadSwitch(false);
    StartRoutine(IE_MergingTwoObjects());
}

void AdvBeadItem::OnTriggerEnter(Collider& /*other*/) {
    if (kindOfItem == kLightningBallOrb) {
        MechOrb_LightningBall& orb = *Player::instance->SCRT_MechOrb_LightningBall;
        orb.Object().SetActive(true);
        orb.Init(tf->Position(), kOrbSettings);
    }
    SR_LightningLineEffect->SetEnabled(false);
    Object().SetActive(false);
}

Routine AdvBeadItem::IE_MergingTwoObjects() {
    const Vec2 first = RandomPoint();
    const Vec2 second = RandomPoint();
    const Vec2 reach = (second - first) / 2;
    tf->SetPosition(first + reach);
    // The halves turn with the line, so that their broken edges face each other.
    for (Transform* part : {SR_LightningLineEffect->tf, TF_Halves[0], TF_Halves[1]}) part->SetRotation(reach.Angle());
    PlaceHalves(reach);
    co_await WaitForSeconds(kSecondsApart);

    for (float progress = 0; progress < 1; progress += Time::FixedDeltaTime() / kSecondsToJoin) {
        PlaceHalves(reach * (1 - progress));
        co_await NextStep;
    }
    ShowBeadSwitch(true);
}

void AdvBeadItem::ShowBeadSwitch(bool joined) {
    col->SetEnabled(joined);
    TF_Whole->SetActive(joined);
    for (Transform* half : TF_Halves) half->SetActive(!joined);
    SR_LightningLineEffect->SetEnabled(!joined);
}

void AdvBeadItem::PlaceHalves(Vec2 reach) {
    TF_Halves[0]->SetLocalPosition(-reach);
    TF_Halves[1]->SetLocalPosition(reach);
    const float length = 2 * reach.Length();
    SR_LightningLineEffect->size = Vec2{length, std::min(kLineThickness, length * kThickestShare)};
}

}  // namespace game
