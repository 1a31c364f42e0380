/*
 * Keeps a component's live state in step with its own switch and its object's, and passes its
 * routines to the scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLiveness();
}

void Component::RefreshLiveness() {
    const bool live = enabled_ && tf->ActiveInHierarchy();
    if (live == live_) return;
    // Set before the calls below, so that an `OnEnable` that disables its own component gets
    // through the check above and leaves the lists again.
    live_ = live;
    if (live) {
        Scene::instance->Join(*this);
        OnEnable();
    } else {
        Scene::instance->Leave(*this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The object decides, not `enabled_`: a disabled component can still start routines.
    if (!tf->ActiveInHierarchy()) return {};
    return Scheduler::instance->Start(*this, std::move(routine));
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    StopRoutine(handle);
    if (tf->ActiveInHierarchy()) Scheduler::instance->Start(*this, std::move(routine), &handle);
}

void Component::StopRoutine(RoutineHandle& handle) {
    Scheduler::instance->Stop(std::exchange(handle, {}));
}

void Component::StopAllRoutines() {
    if (routineCount_ > 0) Scheduler::instance->StopAll(*this);
}

}  // namespace engine
