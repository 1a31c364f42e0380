/*
 * Runs queued jobs one at a time on its own thread, while SQLite's progress handler checks
 * `deadline_` to stop a query that runs too long.
 */
#include "platform/ServicesWorker.h"

#include "platform/Sqlite.h"

namespace platform {

ServicesWorker::ServicesWorker(Clock::duration longestJob) : longestJob_(longestJob), thread_([this] { Loop(); }) {}

ServicesWorker::~ServicesWorker() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
        deadline_ = (Clock::now() + longestJob_).time_since_epoch().count();
    }
    wake_.notify_one();
    thread_.join();
}

void ServicesWorker::Guard(sqlite3* database) {
    sqlite3_progress_handler(database, sqlite::kInstructionsBetweenLooks, &Expired, this);
}

void ServicesWorker::Push(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ServicesWorker::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return closing_ || !jobs_.empty(); });
            // Closing ends the loop only once the queue is empty.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // While closing, the destructor's deadline stands: with a limit of 5 seconds, three
            // waiting jobs share 5 and not 15.
            if (!closing_) deadline_ = (Clock::now() + longestJob_).time_since_epoch().count();
        }
        job();
    }
}

int ServicesWorker::Expired(void* worker) {
    // A result other than 0 makes SQLite end the query with `SQLITE_INTERRUPT`.
    return Clock::now().time_since_epoch().count() > static_cast<ServicesWorker*>(worker)->deadline_ ? 1 : 0;
}

}  // namespace platform
