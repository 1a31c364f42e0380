#include "engine/animation/Animator.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(IndexOf(state), normalizedTime, 0);
}

void Animator::Play(std::string_view state) {
    if (!IsIn(state)) Play(state, 0);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    Enter(IndexOf(state), 0, normalizedDuration * states[current_].clip->length);
}

void Animator::SetClip(std::string_view state, const AnimationClip& clip) {
    const int index = IndexOf(state);
    states[index].clip = &clip;
    // A loop might never be entered again, so it takes the new clip at once.
    if (clip_ && index == current_ && clip_ != &clip && clip_->loopFrom) Enter(index, 0, 0);
}

void Animator::ContinueWith(const AnimationClip& clip, float fadeSeconds) {
    states[current_].clip = clip_ = &clip;
    OnEnter(fadeSeconds);
    if (IsLive()) Show(*clip_, time_, 0);
}

void Animator::OnEnable() {
    if (!clip_) Enter(0, 0, 0);
}

void Animator::OnDisable() {
    if (tf->ActiveInHierarchy()) return;
    clip_ = nullptr;
    current_ = 0;
    ++entries_;
}

void Animator::Animate() {
    const float seconds = (usesRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed;
    if (seconds <= 0 || held_) return;
    unshown_ = seconds;
    Advance(seconds);
    if (IsLive()) Show(*clip_, time_, std::exchange(unshown_, 0.f));
}

int Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) throw std::logic_error(fmt::format("{} has no state \"{}\"", tf->name, state));
    return static_cast<int>(found - states.begin());
}

void Animator::Enter(int state, float time, float fadeSeconds) {
    current_ = state;
    clip_ = states[state].clip;
    held_ = time >= 1 && !clip_->loopFrom;
    Seek(time);
    ++entries_;
    OnEnter(fadeSeconds);
    if (IsLive()) Show(*clip_, time_, 0);
}

void Animator::Seek(float time) {
    time_ = time;
    nextEvent_ = std::ranges::lower_bound(clip_->events, time, {}, &AnimationEvent::time) - clip_->events.begin();
}

// What is left of the frame when a clip ends goes to its next lap, or to the next state.
void Animator::Advance(float seconds) {
    while (seconds > 0) {
        const float target = time_ + seconds / clip_->length;
        if (!FireEventsUpTo(std::min(target, 1.f))) return;
        time_ = std::min(target, 1.f);
        if (target < 1) return;

        seconds = (target - 1) * clip_->length;
        if (clip_->loopFrom) {
            Seek(*clip_->loopFrom);
        } else if (states[current_].next != kNoState) {
            Enter(states[current_].next, 0, 0);
        } else {
            held_ = true;
            return;
        }
    }
}

// False when an event left the state or switched the animator off.
bool Animator::FireEventsUpTo(float time) {
    const unsigned entry = entries_;
    while (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time) {
        const AnimationEvent& event = clip_->events[nextEvent_++];
        // An event finds everything where its own moment puts it, not where the frame began.
        time_ = event.time;
        Show(*clip_, time_, std::exchange(unshown_, 0.f));
        event.fire(*this);
        if (entries_ != entry || !IsLive()) return false;
    }
    return true;
}

}  // namespace engine
