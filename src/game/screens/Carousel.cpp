/*
 * Slides the content under its scroll view and keeps one pan selected. LayOut must run with at
 * least one pan before the first Update, because NearestPan divides by the pitch and clamps to the
 * last index. Update snaps unless a drag is under way, then selects the nearest pan once it is
 * within reach, then eases the scales. What Snap does hangs on destination_: LayOut and PressPan
 * set it, Scrolling clears it.
 */
#include "game/screens/Carousel.h"

#include "game/core/Audio.h"
#include "game/screens/Approach.h"

namespace game {
namespace {

/// A glide that is slower than this, in canvas units a second, gives way to the snap.
constexpr float kSnapBelowSpeed = 400;
constexpr float kSmallestScale = 0.8f;
/// What every pan has of its scale, however far away it is.
constexpr float kBaseScale = 0.3f;

float Follow(float from, float to, float speed) {
    return Approach(from, to, SmoothStep(0, 1, speed * Time::kUnscaledStep));
}

}  // namespace

void Carousel::LayOut(int panCount, float panSize, int centred) {
    panCount_ = panCount;
    pitch_ = panSize + panOffset;
    destination_ = centred;
    scrollView->velocity = {};
    SetTravel(pitch_ * static_cast<float>(centred));
    for (int index = 0; index < std::ssize(tf->Children()); ++index) {
        GameObject& pan = *tf->Children()[index];
        pan.SetActive(index < panCount);
        pan.SetLocalPosition(Direction() * (pitch_ * static_cast<float>(index)));
        pan.SetLocalScale(kSmallestScale);
    }
    Select(centred);
}

void Carousel::PressPan(int pan) {
    if (pan == selectedPanID_ && DistanceOf(pan) < reach_) return Choose();
    destination_ = pan;
}

void Carousel::Scrolling(bool scroll) {
    if (!scroll) return;
    scrollView->inertia = true;
    destination_.reset();
}

void Carousel::Update() {
    if (!scrollView->IsDragging()) Snap();
    if (const int pan = NearestPan(); pan != selectedPanID_ && DistanceOf(pan) < reach_) Select(pan);
    for (int index = 0; index < panCount_; ++index) {
        GameObject& pan = *tf->Children()[index];
        pan.SetLocalScale(Follow(pan.LocalScale().x, ScaleOf(index), scaleSpeed));
    }
}

void Carousel::Snap() {
    if (!destination_) {
        // At or past either end the snap starts at once, whatever speed is left.
        const bool pastAnEnd = Travel() <= 0 || Travel() >= pitch_ * static_cast<float>(panCount_ - 1);
        if (!pastAnEnd && scrollView->velocity.Length() > kSnapBelowSpeed) return;
        scrollView->inertia = false;
        destination_ = NearestPan();
    }
    SetTravel(Follow(Travel(), pitch_ * static_cast<float>(*destination_), snapSpeed));
}

void Carousel::Select(int pan) {
    selectedPanID_ = pan;
    Audio::Play(UiSound::Tick);
    ShowSelectedPan();
}

float Carousel::ScaleOf(int pan) const {
    // At scaleOffset gaps from the middle, nearness is 1 and the scale 1.3 before the clamp; at
    // twice that distance it is 0.8, the smallest. The floor of 1 keeps the middle pan from
    // dividing by zero.
    const float nearness = scaleOffset * panOffset / std::max(DistanceOf(pan), 1.f);
    return std::clamp(kBaseScale + nearness, kSmallestScale, largestScale_);
}

int Carousel::NearestPan() const {
    // With a pitch of 200, a travel of 310 rounds from 1.55 to pan 2.
    return std::clamp(static_cast<int>(std::lround(Travel() / pitch_)), 0, panCount_ - 1);
}

Vec2 Carousel::Direction() const {
    return scrollView->axis == ScrollView::Axis::Horizontal ? Vec2{1, 0} : Vec2{0, 1};
}

}  // namespace game
