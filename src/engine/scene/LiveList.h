#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The things that are switched on, in the order in which they were. It may change while it is being walked:
/// what leaves is skipped, and what joins waits for the next walk.
template <class T>
class LiveList {
public:
    LiveList() { items_.reserve(kUsualSize); }

    void Add(T& item) { items_.push_back(&item); }

    void Remove(T& item) {
        const auto found = std::find(items_.rbegin(), items_.rend(), &item);
        if (found == items_.rend()) return;
        *found = nullptr;
        hasGaps_ = true;
        CloseGaps();
    }

    template <class Visit>
    void ForEach(Visit visit) {
        ++walks_;
        for (std::size_t i = 0, count = items_.size(); i < count; ++i) {
            if (items_[i]) visit(*items_[i]);
        }
        --walks_;
        CloseGaps();
    }

private:
    static constexpr std::size_t kUsualSize = 2048;

    void CloseGaps() {
        if (walks_ > 0 || !hasGaps_) return;
        std::erase(items_, nullptr);
        hasGaps_ = false;
    }

    std::vector<T*> items_;
    int walks_ = 0;
    bool hasGaps_ = false;
};

}  // namespace engine
