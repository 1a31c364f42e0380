/*
 * Ties coroutines to the scheduler: awaiting a Wait hands the suspended frame to it, and the
 * frames of routines come from one shared pool.
 */
#include "engine/time/Routine.h"

#include <memory_resource>

#include "engine/time/Scheduler.h"

namespace engine {
namespace {

std::pmr::memory_resource& FrameMemory() {
#ifdef __SANITIZE_ADDRESS__
    // Recycling would hide the use of a finished routine's frame from the sanitizer.
    return *std::pmr::new_delete_resource();
#else
    // The pool takes no lock, so routines must be created and destroyed on one thread.
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> frame) const noexcept {
    Scheduler::instance->Suspend(frame, *this);
}

void* Routine::promise_type::operator new(std::size_t size) {
    return FrameMemory().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    FrameMemory().deallocate(frame, size);
}

RoutineHandle::operator bool() const {
    return serial_ != 0 && Scheduler::instance->IsRunning(*this);
}

}  // namespace engine
