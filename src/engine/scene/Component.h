#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/time/Routine.h"

namespace engine {

class Collider;
class GameObject;
struct Collision;

/// An object is its own transform; the second name says that only its place matters.
using Transform = GameObject;

/// One behaviour of a scene object. Templates set its public links and values, and the engine then calls it.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object that carries this component. Not set yet in the constructor.
    Transform* tf = nullptr;
    GameObject& Object() const { return *tf; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Enabled, and on an object that is switched on along with all its parents.
    bool IsLive() const { return live_; }

    /// Runs the routine up to its first wait. It ends with the object's switch-off, and does not start while that is
    /// off.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine in `handle`, if any, and keeps the new one there.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    /// Stops the routine in `handle`, if any, and empties the handle.
    static void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // The engine's calls. Overrides are public, so that the engine can see which of them a class has.

    /// Once, when the whole template or scene has been built, whether the object is on or off.
    virtual void Awake() {}
    /// Once, at the beginning of the first frame in which the component is live.
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Before each physics step.
    virtual void FixedUpdate() {}
    /// Each frame, before the routines.
    virtual void Update() {}
    /// Each frame, after the routines: the turn of the animators.
    virtual void Animate() {}
    /// Each frame, when everything has moved.
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Scheduler;

    /// The calls that go to every live component in turn. A class is listed only for those it overrides.
    enum Call : std::uint8_t { kStart, kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kPause, kCallCount };

    template <class T>
    static constexpr unsigned CallsOf() {
        using Plain = void (Component::*)();
        return !std::is_same_v<decltype(&T::Start), Plain> << kStart |
               !std::is_same_v<decltype(&T::FixedUpdate), Plain> << kFixedUpdate |
               !std::is_same_v<decltype(&T::Update), Plain> << kUpdate |
               !std::is_same_v<decltype(&T::Animate), Plain> << kAnimate |
               !std::is_same_v<decltype(&T::LateUpdate), Plain> << kLateUpdate |
               !std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)> << kPause;
    }

    void RefreshLiveness();

    unsigned calls_ = 0;
    int routineCount_ = 0;
    bool enabled_ = true;
    bool live_ = false;
};

}  // namespace engine
