/*
 * Keeps the started routines in a vector and resumes those whose wait is over. Start runs a
 * routine at once up to its first wait, and each wait calls Suspend, which notes in the running
 * entry what to resume and when. Ending a routine only clears its owner; ResumeAtEndOfFrame later
 * erases the entry together with its frame. Indexes therefore hold while routines run, but
 * references do not, since a start may move the vector.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr std::size_t kUsualRoutineCount = 4096;

// Lengths arrive as floats, so a wait of five frames may otherwise miss its frame by a hair.
constexpr double kSlack = 1e-6;

double ClockOf(Wait::Kind kind) {
    return kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now();
}

}  // namespace

Scheduler::Scheduler() {
    entries_.reserve(kUsualRoutineCount);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, RoutineHandle* keepIn) {
    RoutineHandle handle;
    handle.serial_ = ++started_;
    if (keepIn) *keepIn = handle;

    // Read before the move below, which leaves routine.frame_ null.
    const std::coroutine_handle<> frame = routine.frame_;
    entries_.push_back({.serial = handle.serial_, .owner = &owner, .routine = std::move(routine), .innermost = frame});
    ++owner.routineCount_;
    Resume(entries_.size() - 1);
    return handle;
}

void Scheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = Find(handle)) End(*entry);
}

void Scheduler::StopAll(Component& owner) {
    // Only the owner's count ends this walk, so it must equal the number of its live entries.
    for (auto entry = entries_.rbegin(); owner.routineCount_ > 0; ++entry) {
        if (entry->owner == &owner) End(*entry);
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) {
    return Find(handle) != nullptr;
}

void Scheduler::ResumeAfterStep() {
    ResumeWhere([](const Entry& entry) { return entry.waitingFor == Wait::Kind::Step; });
}

void Scheduler::ResumeInFrame() {
    ResumeWhere([](const Entry& entry) {
        // A wait begun in this frame is passed over, or NextFrame could be over in the frame that
        // asked for it.
        if (entry.waitingSince == Time::FrameCount()) return false;
        switch (entry.waitingFor) {
            case Wait::Kind::Frame: return true;
            case Wait::Kind::Seconds:
            case Wait::Kind::RealSeconds: return ClockOf(entry.waitingFor) + kSlack >= entry.due;
            default: return false;
        }
    });
}

void Scheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const Entry& entry) { return entry.waitingFor == Wait::Kind::EndOfFrame; });
    if (std::exchange(hasEnded_, false)) std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
}

void Scheduler::Suspend(std::coroutine_handle<> frame, Wait wait) {
    Entry& entry = entries_[running_];
    const double now = ClockOf(wait.kind);
    // With waits of 0.1 s, one due at 1.00 but resumed at 1.03 makes the next due at 1.10, not
    // 1.13. After a long frame, max moves a due time that has already passed up to now.
    const double from = entry.waitingFor == wait.kind ? entry.due : now;
    entry.innermost = frame;
    entry.waitingFor = wait.kind;
    entry.waitingSince = Time::FrameCount();
    entry.due = std::max(from + wait.seconds, now);
}

template <class IsDue>
void Scheduler::ResumeWhere(IsDue isDue) {
    // The count is taken first, so routines started during this pass, which have already run to
    // their first wait, are not resumed by it.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (entries_[i].owner && isDue(entries_[i])) Resume(i);
    }
}

// By index, because a routine may start others and so move the entries.
void Scheduler::Resume(std::size_t index) {
    // A routine may start another, so the outer index is put back for its own next Suspend.
    const std::size_t outer = std::exchange(running_, index);
    entries_[index].innermost.resume();
    running_ = outer;

    // Looked up anew because the vector may have moved. The owner is already null if the routine
    // was stopped while it ran.
    Entry& entry = entries_[index];
    if (entry.owner && entry.routine.frame_.done()) End(entry);
}

Scheduler::Entry* Scheduler::Find(RoutineHandle handle) {
    const auto entry = std::ranges::lower_bound(entries_, handle.serial_, {}, &Entry::serial);
    return entry != entries_.end() && entry->serial == handle.serial_ && entry->owner ? &*entry : nullptr;
}

void Scheduler::End(Entry& entry) {
    --entry.owner->routineCount_;
    entry.owner = nullptr;
    hasEnded_ = true;
}

}  // namespace engine
