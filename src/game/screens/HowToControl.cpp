/*
 * Keeps one target position per lesson. LateUpdate places the finger and its caption by it each
 * frame, and a press hands the same position on as the point of a touch's release.
 */
#include "game/screens/HowToControl.h"

#include "game/core/Cam.h"
#include "game/core/TouchEvent.h"
#include "game/fighters/Player.h"
#include "game/screens/CanvasPlace.h"
#include "game/screens/LanguageData.h"

namespace game {
namespace {

constexpr float kAvoidShareOfView = 0.75f;
constexpr float kAvoidHeight = 10;

// Nothing else closes the hint, so the finger must be on the screen wherever its target is.
constexpr Vec2 kFingerMargin{70, 70};
constexpr Vec2 kCaptionMargin{260, 70};
constexpr Vec2 kCaptionFromTarget{0, 5.2f};

}  // namespace

void HowToControl::ShowHowToAvoid() {
    // The finger goes to the side away from the player: if he is left of the camera's centre,
    // farSide is 1 and the target lies to the right. Exactly at the centre, he gets the left.
    const float farSide = Player::instance->Position().x < Cam::X() ? 1 : -1;
    Show("Avoid", {Cam::X() + farSide * kAvoidShareOfView * Cam::instance->screenSize.x, kAvoidHeight});
}

void HowToControl::Show(std::string_view lesson, Vec2 pos) {
    TXT_HowToControl->text = LanguageData::TXT(lesson);
    targetPosition_ = pos;
    Object().SetActive(true);
}

void HowToControl::LateUpdate() {
    TF_FingerPositionController->SetPosition(PlaceOnCanvas(targetPosition_, kFingerMargin));
    TF_Caption->SetPosition(PlaceOnCanvas(targetPosition_ + kCaptionFromTarget, kCaptionMargin));
}

void HowToControl::PushedFingerImage() {
    // Uses the target itself, not the finger's place, which the margin may have moved.
    TouchEvent::instance->releaseWorldPos = targetPosition_;
    TouchEvent::instance->SetKindOfMotionFromRelreaseWorldPosition();
    Object().SetActive(false);
}

}  // namespace game
