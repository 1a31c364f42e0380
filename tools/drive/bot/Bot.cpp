#include "drive/bot/Bot.h"

#include "drive/Shortcuts.h"
#include "engine/draw/Camera.h"
#include "game/fighters/Player.h"

namespace drive {
namespace {

using engine::Time;
using game::Player;

/// The controls that lead on from a hint, a popup or an end screen have names that end like this.
constexpr std::string_view kWaysOn[] = {"Finger", "Close", "Exit", "Resume", "Continue", "NoThanks", "Take"};

// The spear's spin and the bow's volley are cut short by a tap, so he does not wait for them to end.
constexpr double kLongestBlow = 0.3;
constexpr int kGlancesBeforeFidgeting = 8;
constexpr int kGlancesOfPatience = 8;
// A swipe is drawn from just above the middle of the view this far across the stage, since only its direction counts:
// 216 pixels on a screen 1280 wide, past the hundred that tell a swipe from a tap, and two or three centimetres on a
// phone, a flick of the thumb.
constexpr float kSwipeUnits = 9;
constexpr float kPeekBeforeTheTouch = 0.1f;
// Of a frame: the clock's sums of frames are not exact.
constexpr double kHalf = 0.5;

}  // namespace

bool LeadsOn(std::string_view control) {
    return std::ranges::any_of(kWaysOn, [&](std::string_view ending) { return control.ends_with(ending); });
}

Pace PaceOf(Reflexes reflexes) {
    switch (reflexes) {
        // A brisk flick of the thumb takes a tenth of a second, an unhurried one half as long again.
        case Reflexes::Quick: return {0.25f, 0.25, 0, 0.1, 0.1};
        case Reflexes::Ordinary: return {0.35f, 1.0 / 3, 0.05, 0.2, 0.15};
    }
    return {};
}

Bot::Bot(Session& session, Reflexes reflexes)
    : session_(session),
      reflexes_(reflexes),
      pace_(PaceOf(reflexes)),
      eyes_(pace_.reactionSeconds),
      lateness_(static_cast<std::mt19937::result_type>(session.Settings().seed)) {}

void Bot::Play(double seconds) {
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) Act();
}

void Bot::Act() {
    const bool fighting = CurrentState() != State::Title && Player::instance->IsAlive() && Time::Scale() > 0;
    if (!fighting) return Rest();

    const Sight sight = eyes_.Look();
    last_ = ChooseMove(sight, last_, unanswered_ >= kGlancesOfPatience);
    const bool struck = last_ && last_->kind != Move::Kind::Leap;
    unanswered_ = struck || sight.foes.empty() ? 0 : unanswered_ + 1;
    // A new player's first wave waits for a leap.
    idleGlances_ = last_ ? 0 : idleGlances_ + 1;
    if (idleGlances_ > kGlancesBeforeFidgeting && sight.foes.empty() && sight.dangers.empty()) {
        last_ = Move{Move::Kind::Leap, {sight.view.Centre().x, 2}};
    }
    // He keeps an eye on the stage while his finger moves: so he sees at his next glance how things move, and his
    // finger follows the enemy whom it is bound for, as a hand corrects its reach by what the eyes see on the way.
    session_.Wait(pace_.reactionSeconds - kPeekBeforeTheTouch);
    const Sight later = eyes_.Look();
    if (last_) last_ = FollowTheTarget(later, *last_, kPeekBeforeTheTouch);
    session_.Wait(kPeekBeforeTheTouch);
    if (!ClosePopup() && last_) Perform(*last_);
}

void Bot::Rest() {
    last_.reset();
    session_.Wait(pace_.reactionSeconds);
    if (CurrentState() != State::Title) ClosePopup();
}

void Bot::ReadyTheHand() {
    const double left = lastTouch_ + pace_.fewestSecondsBetweenTouches - Time::RealNow();
    if (left * session_.Settings().framesPerSecond > kHalf) session_.Wait(left);
    lastTouch_ = Time::RealNow();
}

bool Bot::ClosePopup() {
    for (const std::string& control : Session::Controls()) {
        if (!LeadsOn(control)) continue;
        ReadyTheHand();
        session_.Press(control);
        return true;
    }
    return false;
}

void Bot::Perform(const Move& move) {
    // A tap on an enemy is lost during a blow: he watches it end, and his finger follows a moment later.
    if (move.kind != Move::Kind::Leap && HeroInABlow()) {
        session_.WaitUntil([] { return !HeroInABlow(); }, kLongestBlow);
        session_.Wait(std::uniform_real_distribution(pace_.soonestAfterABlow, pace_.latestAfterABlow)(lateness_));
    }
    ReadyTheHand();
    if (move.kind != Move::Kind::Swipe) {
        session_.Tap(session_.PixelOf(move.point));
        return eyes_.SawTheHeroLeap();
    }
    const Vec2 from = engine::Camera::instance->View().Centre() + Vec2{0, 3};
    session_.Swipe(session_.PixelOf(from), session_.PixelOf(from + move.point * kSwipeUnits), pace_.swipeSeconds);
}

}  // namespace drive
