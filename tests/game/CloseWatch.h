#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace game {

/// Ends the test program with a word on what is stuck when the game, once told to close, has not closed within a
/// limit. The game waits at its close for the services' worker, which no limit of its own can cut off when it is
/// stuck outside SQLite; without the watch, the test would wait for it until ctest gives up on it.
class CloseWatch {
public:
    /// Far beyond the one job's limit that the worker takes at the close, even under the sanitizers.
    static constexpr std::chrono::seconds kLongestClose{15};

    explicit CloseWatch(std::chrono::steady_clock::duration limit = kLongestClose) : limit_(limit) {}
    CloseWatch(const CloseWatch&) = delete;
    CloseWatch& operator=(const CloseWatch&) = delete;
    /// The game has closed.
    ~CloseWatch() {
        {
            const std::scoped_lock lock(mutex_);
            closed_ = true;
        }
        wake_.notify_one();
        if (watch_.joinable()) watch_.join();
    }

    /// The game is told to close now.
    void Start() {
        watch_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (wake_.wait_for(lock, limit_, [this] { return closed_; })) return;
            std::fprintf(stderr,
                         "The game did not close within %lld ms: a thread that it waits for at its close, such as the"
                         " services' worker, is stuck.\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(limit_).count()));
            std::abort();
        });
    }

private:
    const std::chrono::steady_clock::duration limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool closed_ = false;
    std::thread watch_;
};

}  // namespace game
