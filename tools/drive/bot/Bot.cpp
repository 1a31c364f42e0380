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

constexpr double kLongestBlow = 0.3;
constexpr int kGlancesBeforeFidgeting = 8;
constexpr int kGlancesOfPatience = 8;
constexpr float kSwipeUnits = 9;

}  // namespace

bool LeadsOn(std::string_view control) {
    return std::ranges::any_of(kWaysOn, [&](std::string_view ending) { return control.ends_with(ending); });
}

void Bot::Play(double seconds) {
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) Act();
}

void Bot::Act() {
    const bool fighting = CurrentState() != State::Title && Player::instance->IsAlive() && Time::Scale() > 0;
    if (!fighting) return Rest();

    const Sight sight = LookAtTheStage();
    last_ = ChooseMove(sight, last_, unanswered_ >= kGlancesOfPatience);
    const bool struck = last_ && last_->kind != Move::Kind::Leap;
    unanswered_ = struck || sight.foes.empty() ? 0 : unanswered_ + 1;
    // A new player's first wave waits for a leap.
    idleGlances_ = last_ ? 0 : idleGlances_ + 1;
    if (idleGlances_ > kGlancesBeforeFidgeting && sight.foes.empty() && sight.dangers.empty()) {
        last_ = Move{Move::Kind::Leap, {sight.view.Centre().x, 2}};
    }
    session_.Wait(kReactionSeconds);
    if (!ClosePopup() && last_) Perform(*last_);
}

void Bot::Rest() {
    last_.reset();
    session_.Wait(kReactionSeconds);
    if (CurrentState() != State::Title) ClosePopup();
}

bool Bot::ClosePopup() {
    for (const std::string& control : Session::Controls()) {
        if (!LeadsOn(control)) continue;
        session_.Press(control);
        return true;
    }
    return false;
}

void Bot::Perform(const Move& move) {
    // A tap on an enemy is lost during a blow, and anyone soon learns the rhythm of his own weapon.
    if (move.kind != Move::Kind::Leap) session_.WaitUntil([] { return !Player::instance->attackingNow; }, kLongestBlow);
    if (move.kind != Move::Kind::Swipe) return session_.Tap(session_.PixelOf(move.point));

    const Vec2 from = engine::Camera::instance->View().Centre() + Vec2{0, 3};
    session_.Swipe(session_.PixelOf(from), session_.PixelOf(from + move.point * kSwipeUnits),
                   Session::kSwipeSeconds / 2);
}

}  // namespace drive
