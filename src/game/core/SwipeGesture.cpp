#include "game/core/SwipeGesture.h"

#include "game/core/Calc.h"

namespace game {
namespace {

// Directions are written as on a number pad: 8 is up, 2 down, 4 left and 6 right.
constexpr std::string_view kGestures[] = {"2684", "82", "46", "64"};

char RefineSwipeGestureAngle(int degrees) {
    if (degrees < 45 || degrees > 314) return '6';
    if (degrees < 135) return '8';
    return degrees < 225 ? '4' : '2';
}

}  // namespace

void SwipeGesture::Begin(Vec2 point) {
    swipeGesturePosList_[0] = point;
    swipeGestureCount_ = 0;
}

void SwipeGesture::Add(Vec2 point, float minGestureDistance) {
    if (swipeGestureCount_ + 1 == swipeGesturePosList_.size()) return;
    if (Distance(point, swipeGesturePosList_[swipeGestureCount_]) <= minGestureDistance) return;
    swipeGesturePosList_[++swipeGestureCount_] = point;
}

// The last stretch is left out: a finger often hooks as it lifts.
bool SwipeGesture::IsGesture() const {
    std::array<char, std::tuple_size_v<decltype(swipeGesturePosList_)>> digits{};
    std::size_t count = 0;
    for (std::size_t i = 1; i < swipeGestureCount_; ++i) {
        const char digit = RefineSwipeGestureAngle(
            Calc::FindAngleBetweenTwoVectors(swipeGesturePosList_[i - 1], swipeGesturePosList_[i]));
        if (count == 0 || digits[count - 1] != digit) digits[count++] = digit;
    }
    const std::string_view commands(digits.data(), count);
    return std::ranges::any_of(kGestures, [&](std::string_view each) { return commands.find(each) != commands.npos; });
}

}  // namespace game
