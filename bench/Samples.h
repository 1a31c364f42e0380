/*
 * Collects timings or counts and reduces them to the figures that the benchmarks report. Callers
 * time a step with MillisecondsSince, pass the result to Add and then ask for a summary, which is
 * worked out afresh from the kept values, so more may be added in between. With no values, every
 * summary gives 0.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Timings or counts, one for each frame or step.
class Samples {
public:
    void Add(double value) { values_.push_back(value); }
    bool Empty() const { return values_.empty(); }
    std::size_t Size() const { return values_.size(); }

    /// The share is 0.5 for the median, 0.99 for the 99th percentile.
    double Percentile(double share) const {
        if (values_.empty()) return 0;
        // Sorts a copy, so that the values keep the order in which they were added.
        std::vector<double> sorted = values_;
        std::ranges::sort(sorted);
        // Takes the nearest measured value and never a mean of two: of 5 values the median is at
        // 0.5 * 4 = 2, the third; of 4 it is at 1.5, rounded up to 2, the upper of the middle
        // pair.
        const auto place = static_cast<std::size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)));
        return sorted[place];
    }
    double Median() const { return Percentile(0.5); }
    double Most() const { return values_.empty() ? 0 : *std::ranges::max_element(values_); }
    double Sum() const { return std::accumulate(values_.begin(), values_.end(), 0.0); }
    double ShareOver(double limit) const {
        if (values_.empty()) return 0;
        const auto over = std::ranges::count_if(values_, [limit](double value) { return value > limit; });
        return static_cast<double>(over) / static_cast<double>(values_.size());
    }
    double Mean() const { return values_.empty() ? 0 : Sum() / static_cast<double>(values_.size()); }

private:
    std::vector<double> values_;
};

}  // namespace bench
