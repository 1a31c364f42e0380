#pragma once

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

/// One thread that does all the work on the services' file, in the order in which it was asked for, so that no
/// frame ever waits for the file. A job that runs longer than its limit has its query cut off.
class ServicesWorker {
public:
    using Clock = std::chrono::steady_clock;

    explicit ServicesWorker(Clock::duration longestJob);
    ServicesWorker(const ServicesWorker&) = delete;
    ServicesWorker& operator=(const ServicesWorker&) = delete;
    /// Finishes the jobs that were asked for, as a score or a record may be among them, but all of them together
    /// within one job's limit.
    ~ServicesWorker();

    template <class Work>
    std::future<std::invoke_result_t<Work>> Run(Work work) {
        auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        std::future<std::invoke_result_t<Work>> result = job->get_future();
        Push([job] { (*job)(); });
        return result;
    }

    /// Lets the job at hand cut off the queries of this connection at its limit. On the worker's thread only.
    void Guard(sqlite3* database);

private:
    void Push(std::function<void()> job);
    void Loop();
    static int Expired(void* worker);

    const Clock::duration longestJob_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool closing_ = false;
    /// When the job at hand is cut off, in ticks of the clock. It is brought forward when the worker closes.
    std::atomic<Clock::rep> deadline_{0};
    std::thread thread_;
};

}  // namespace platform
