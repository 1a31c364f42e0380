#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;

/// Resumes the routines whose waits are over, always in the order in which they were started.
class Scheduler : public Singleton<Scheduler> {
public:
    Scheduler();

    /// `keepIn` is filled before the first step runs, so that the step already sees its own handle.
    RoutineHandle Start(Component& owner, Routine routine, RoutineHandle* keepIn = nullptr);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    bool IsRunning(RoutineHandle handle);

    void ResumeAfterStep();
    void ResumeInFrame();
    /// Also frees the routines that have ended. No routine is running then, so one may safely stop itself.
    void ResumeAtEndOfFrame();

    /// Called by the running routine as it begins to wait.
    void Suspend(std::coroutine_handle<> frame, Wait wait);

private:
    struct Entry {
        std::uint64_t serial = 0;
        /// None once the routine has ended or was stopped.
        Component* owner = nullptr;
        Routine routine;
        /// The frame to resume: the routine's own, or that of one that it awaits.
        std::coroutine_handle<> innermost;
        Wait::Kind waitingFor = Wait::Kind::Frame;
        long waitingSince = 0;
        double due = 0;
    };

    template <class IsDue>
    void ResumeWhere(IsDue isDue);
    void Resume(std::size_t index);
    Entry* Find(RoutineHandle handle);
    void End(Entry& entry);

    /// Sorted by serial, which is the order of starting.
    std::vector<Entry> entries_;
    std::size_t running_ = 0;
    std::uint64_t started_ = 0;
    bool hasEnded_ = false;
};

}  // namespace engine
