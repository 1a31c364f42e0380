#pragma once

#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// A state machine that plays one clip at a time and fires its events, each exactly once however long the frame.
/// Subclasses show the clips. Disabled, it stands still; its object switched off and on, it starts over.
class Animator : public Component {
public:
    static constexpr int kNoState = -1;

    struct State {
        /// The text must outlive the animator.
        std::string_view name;
        const AnimationClip* clip = nullptr;
        /// The state that follows when the clip ends. With none, the last frame stays.
        int next = kNoState;
    };

    /// The first is the default state.
    std::vector<State> states;
    float speed = 1;
    /// For menus, which must move while the game is paused or slowed.
    bool usesRealTime = false;

    /// Starts a state at a normalised time. Events before that time are left out, and a replaced state fires no
    /// more. A state started at 1 shows its last frame; unless it loops, it stays there.
    void Play(std::string_view state, float normalizedTime);
    /// Starts a state unless it is the current one.
    void Play(std::string_view state);
    /// Starts a state, blending into it over a share of the current clip's length.
    void CrossFade(std::string_view state, float normalizedDuration);

    /// Gives a state another clip, from the next time that it is entered.
    void SetClip(std::string_view state, const AnimationClip& clip);
    /// Goes on in the current state with another clip of the same length and events, from the same moment, blending
    /// into it over `fadeSeconds`. Events that have fired do not fire again.
    void ContinueWith(const AnimationClip& clip, float fadeSeconds);
    /// What a state plays when it is entered.
    const AnimationClip& ClipOf(std::string_view state) const { return *states[IndexOf(state)].clip; }

    std::string_view StateName() const { return states[current_].name; }
    bool IsIn(std::string_view state) const { return StateName() == state; }
    float NormalizedTime() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

protected:
    /// A state was entered; `fadeSeconds` is 0 unless by a cross-fade.
    virtual void OnEnter(float /*fadeSeconds*/) {}
    /// Shows the clip at a time, `elapsed` seconds of playing after the last call.
    virtual void Show(const AnimationClip& clip, float time, float elapsed) = 0;

private:
    int IndexOf(std::string_view state) const;
    void Enter(int state, float time, float fadeSeconds);
    void Seek(float time);
    void Advance(float seconds);
    bool FireEventsUpTo(float time);

    const AnimationClip* clip_ = nullptr;
    int current_ = 0;
    float time_ = 0;
    float unshown_ = 0;
    std::size_t nextEvent_ = 0;
    unsigned entries_ = 0;
    bool held_ = false;
};

}  // namespace engine
